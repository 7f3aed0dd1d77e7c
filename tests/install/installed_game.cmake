# Installs the build into a scratch prefix and starts the installed game
# headless from a folder of its own: it must find its archives and floor
# files in the prefix's share/ folder, draw the title from them and keep its
# saves and explored maps in the player's data folder, writing nothing beside
# the program nor in the folder it was started from; so too when the
# archives lie only in the folder it is started from, and when the player's
# data folder cannot be written (named at start-up). The player's portraits
# in CharaGraph/ beside the saves come before the install's. Then once more
# with the prefix's share/ as the player's data folder (an install into
# ~/.local).
#   cmake -DBUILD_DIR=... -DSCRATCH_DIR=... -DPROGRAM=treedungeon -DICON_TOOL=.../desktop_icon
#     -P installed_game.cmake
set(prefix ${SCRATCH_DIR}/prefix)
set(home ${SCRATCH_DIR}/home)
set(elsewhere ${SCRATCH_DIR}/elsewhere)
file(REMOVE_RECURSE ${SCRATCH_DIR})
file(MAKE_DIRECTORY ${home} ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${out}${err}")
endif()

set(data ${prefix}/share/${PROGRAM})
foreach(file bin/${PROGRAM} share/applications/${PROGRAM}.desktop share/icons/hicolor/256x256/apps/${PROGRAM}.png
    share/icons/hicolor/48x48/apps/${PROGRAM}.png share/${PROGRAM}/IMG1.DXA share/${PROGRAM}/BGM4.DXA
    share/${PROGRAM}/data/TD01.txt share/${PROGRAM}/data/MD50.txt share/${PROGRAM}/data/TD21G.txt
    share/${PROGRAM}/data/OD99.txt)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
file(GLOB working_maps ${data}/data/OD0*.txt ${data}/data/OD1*.txt)
if(working_maps)
  message(FATAL_ERROR "the install holds working explored maps: ${working_maps}")
endif()
# The icon is drawn alike on every run of its tool.
execute_process(COMMAND ${ICON_TOOL} 256 ${SCRATCH_DIR}/icon.png RESULT_VARIABLE result)
file(MD5 ${SCRATCH_DIR}/icon.png drawn)
file(MD5 ${prefix}/share/icons/hicolor/256x256/apps/${PROGRAM}.png installed)
if(NOT result EQUAL 0 OR NOT drawn STREQUAL installed)
  message(FATAL_ERROR "the icon drawn again differs from the installed one")
endif()
file(STRINGS ${prefix}/share/applications/${PROGRAM}.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${PROGRAM}")
  message(FATAL_ERROR "the desktop entry starts '${exec}', not the installed program")
endif()

# Starts the installed game headless from the folder `from`, the player's
# data folder given by ENV (XDG_DATA_HOME=...), with the arguments ARGS; sets
# <var>_result to its status and <var>_said to what it printed.
function(start_installed var from)
  cmake_parse_arguments(run "" "" "ENV;ARGS" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_DATA_DIRS=${SCRATCH_DIR}/no-such-folder
      SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ${run_ENV} ${prefix}/bin/${PROGRAM} --headless ${run_ARGS}
    WORKING_DIRECTORY ${from} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${var}_result ${result} PARENT_SCOPE)
  set(${var}_said "${out}${err}" PARENT_SCOPE)
endfunction()

# Nothing but the program beside the program, nothing in `from` but `kept`.
function(expect_untouched what from)
  file(GLOB beside_program ${prefix}/bin/*)
  if(NOT beside_program STREQUAL "${prefix}/bin/${PROGRAM}")
    message(FATAL_ERROR "${what}: the installed game wrote beside the program: ${beside_program}")
  endif()
  file(GLOB started_from ${from}/*)
  list(REMOVE_ITEM started_from ${ARGN})
  if(started_from)
    message(FATAL_ERROR "${what}: the installed game wrote into the folder it was started from: ${started_from}")
  endif()
endfunction()

# The installed game run from `elsewhere` with the player's data folder
# `data_home`; it must run its frames, capture the title and make its saves
# and explored maps there.
function(run_installed data_home shot)
  start_installed(run ${elsewhere} ENV XDG_DATA_HOME=${data_home} ARGS --frames 90 --capture 80=${shot})
  if(NOT run_result EQUAL 0)
    message(FATAL_ERROR "the installed game ended with ${run_result}:\n${run_said}")
  endif()
  if(NOT EXISTS ${shot})
    message(FATAL_ERROR "the installed game captured no frame:\n${run_said}")
  endif()
  foreach(folder save/save1 save/save5 data)
    if(NOT IS_DIRECTORY ${data_home}/${PROGRAM}/${folder})
      message(FATAL_ERROR "the installed game made no ${folder}/ in the player's data folder ${data_home}/${PROGRAM}")
    endif()
  endforeach()
endfunction()

run_installed(${home}/.local/share ${SCRATCH_DIR}/title.png)
expect_untouched("started elsewhere" ${elsewhere})
if(IS_DIRECTORY ${data}/save)
  message(FATAL_ERROR "the installed game wrote its saves into the install's data folder")
endif()

# The archives in no data folder but in the folder the game is started
# from: they are read there, and the saves still go to the player's data
# folder, not beside the program.
set(here ${SCRATCH_DIR}/archives-here)
file(RENAME ${data} ${here})
start_installed(run ${here} ENV XDG_DATA_HOME=${SCRATCH_DIR}/data-home-here ARGS --frames 30)
file(RENAME ${here} ${data})
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "started among its archives, the installed game ended with ${run_result}:\n${run_said}")
endif()
if(NOT IS_DIRECTORY ${SCRATCH_DIR}/data-home-here/${PROGRAM}/save/save1)
  message(FATAL_ERROR "started among its archives, the installed game kept no saves in the player's data folder")
endif()
expect_untouched("started among its archives" ${elsewhere})
file(GLOB written ${data}/save ${data}/data/OD0*.txt ${data}/data/OD1*.txt)
if(written)
  message(FATAL_ERROR "started among its archives, the installed game wrote there: ${written}")
endif()

# A player's data folder that cannot be written is named at start-up, and
# the game goes on: XDG_DATA_HOME a file, a link that loops, a folder that
# cannot be made, and (but for root, who writes anywhere) a read-only one.
file(WRITE ${SCRATCH_DIR}/a-file "")
file(MAKE_DIRECTORY ${SCRATCH_DIR}/loop ${SCRATCH_DIR}/read-only/${PROGRAM})
execute_process(COMMAND ${CMAKE_COMMAND} -E create_symlink ${PROGRAM} ${SCRATCH_DIR}/loop/${PROGRAM})
set(unusable ${SCRATCH_DIR}/a-file ${SCRATCH_DIR}/loop /proc)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  file(CHMOD ${SCRATCH_DIR}/read-only/${PROGRAM} PERMISSIONS OWNER_READ OWNER_EXECUTE)
  list(APPEND unusable ${SCRATCH_DIR}/read-only)
endif()
foreach(data_home ${unusable})
  start_installed(run ${elsewhere} ENV XDG_DATA_HOME=${data_home} ARGS --frames 30)
  if(NOT run_result EQUAL 0)
    message(FATAL_ERROR "with ${data_home} as the player's data folder the game ended with ${run_result}:\n${run_said}")
  endif()
  string(FIND "${run_said}" "${data_home}/${PROGRAM}/save/ cannot be written: saving fails\n" named)
  if(named EQUAL -1)
    message(FATAL_ERROR "${data_home}/${PROGRAM}/save/, which cannot be written, is not named:\n${run_said}")
  endif()
  expect_untouched("with ${data_home}" ${elsewhere})
endforeach()
file(CHMOD ${SCRATCH_DIR}/read-only/${PROGRAM} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The player's portraits: CharaGraph/ beside the saves comes before the
# install's. The first party member's small portrait stands in the battle's
# status box; the two icons of the install are the two portraits.
set(portrait CharaGraph/01_S.png)
set(battle --seed 1 --start battle:101 --party 1,2,3,4 --frames 110)
file(MAKE_DIRECTORY ${data}/CharaGraph ${home}/.local/share/${PROGRAM}/CharaGraph)
file(COPY_FILE ${prefix}/share/icons/hicolor/256x256/apps/${PROGRAM}.png ${data}/${portrait})
foreach(run share player again)
  if(run STREQUAL "player")
    file(COPY_FILE ${prefix}/share/icons/hicolor/48x48/apps/${PROGRAM}.png ${home}/.local/share/${PROGRAM}/${portrait})
  else()
    file(REMOVE ${home}/.local/share/${PROGRAM}/${portrait})
  endif()
  start_installed(${run} ${elsewhere} ENV XDG_DATA_HOME=${home}/.local/share
    ARGS ${battle} --capture 110=${SCRATCH_DIR}/portrait-${run}.png)
  if(NOT ${run}_result EQUAL 0 OR NOT EXISTS ${SCRATCH_DIR}/portrait-${run}.png)
    message(FATAL_ERROR "the battle with the ${run} portrait ended with ${${run}_result}:\n${${run}_said}")
  endif()
  file(MD5 ${SCRATCH_DIR}/portrait-${run}.png ${run}_shot)
endforeach()
if(NOT share_shot STREQUAL again_shot)
  message(FATAL_ERROR "the same battle drawn twice differs: portrait-share.png, portrait-again.png")
endif()
if(player_shot STREQUAL share_shot)
  message(FATAL_ERROR "the portrait in the player's CharaGraph/ is not drawn before the install's (portrait-player.png)")
endif()
file(REMOVE_RECURSE ${data}/CharaGraph)
expect_untouched("with portraits" ${elsewhere})

# The prefix's share/ as the player's data folder: the saves beside the
# installed data, the floor files as installed.
file(MD5 ${data}/data/TD01.txt terrain)
run_installed(${prefix}/share ${SCRATCH_DIR}/title-local.png)
file(MD5 ${data}/data/TD01.txt terrain_after)
if(NOT terrain STREQUAL terrain_after)
  message(FATAL_ERROR "the installed game changed an installed floor file")
endif()
file(REMOVE_RECURSE ${prefix} ${home})
