# Installs the build into a scratch prefix and starts the installed game
# headless from a folder of its own: it must find its archives and floor
# files in the prefix's share/ folder, draw the title from them and keep its
# saves and explored maps in the player's data folder, writing nothing beside
# the program nor in the folder it was started from. Then once more with the
# prefix's share/ as the player's data folder (an install into ~/.local).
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

# Starts the installed game headless from `elsewhere` with the player's data
# folder `data_home`; it must run its frames and capture the title.
function(run_installed data_home shot)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_DATA_HOME=${data_home}
      XDG_DATA_DIRS=${SCRATCH_DIR}/no-such-folder SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
      ${prefix}/bin/${PROGRAM} --headless --frames 90 --capture 80=${shot}
    WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed game ended with ${result}:\n${out}${err}")
  endif()
  if(NOT EXISTS ${shot})
    message(FATAL_ERROR "the installed game captured no frame:\n${out}${err}")
  endif()
  foreach(folder save/save1 save/save5 data)
    if(NOT IS_DIRECTORY ${data_home}/${PROGRAM}/${folder})
      message(FATAL_ERROR "the installed game made no ${folder}/ in the player's data folder ${data_home}/${PROGRAM}")
    endif()
  endforeach()
endfunction()

run_installed(${home}/.local/share ${SCRATCH_DIR}/title.png)
file(GLOB beside_program ${prefix}/bin/*)
if(NOT beside_program STREQUAL "${prefix}/bin/${PROGRAM}")
  message(FATAL_ERROR "the installed game wrote beside the program: ${beside_program}")
endif()
file(GLOB started_from ${elsewhere}/*)
if(started_from)
  message(FATAL_ERROR "the installed game wrote into the folder it was started from: ${started_from}")
endif()
if(IS_DIRECTORY ${data}/save)
  message(FATAL_ERROR "the installed game wrote its saves into the install's data folder")
endif()

# The prefix's share/ as the player's data folder: the saves beside the
# installed data, the floor files as installed.
file(MD5 ${data}/data/TD01.txt terrain)
run_installed(${prefix}/share ${SCRATCH_DIR}/title-local.png)
file(MD5 ${data}/data/TD01.txt terrain_after)
if(NOT terrain STREQUAL terrain_after)
  message(FATAL_ERROR "the installed game changed an installed floor file")
endif()
file(REMOVE_RECURSE ${prefix} ${home})
