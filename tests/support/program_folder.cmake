# The program's own folder (bin/) before and after the tests: the tests keep
# their saves and explored maps in scratch folders of their own, never in the
# save/ and data/ folders beside the program, which a player's game uses.
#   -DMODE=scratch -DTESTS=,a,b: makes each test's scratch folder where it is
#     missing, its data/ links to the files of bin/data/ (which the floor
#     tests read; a map a test writes there replaces its link, never the file
#     in bin/data/), then notes as below (the build runs it);
#   -DMODE=note: notes what bin/save/ and bin/data/ hold (the first test);
#   -DMODE=check: fails naming every file the tests added to, changed in or
#     removed from those folders since the note (the last test).
# Each with -DPROGRAM_DIR=.../bin -DSCRATCH_DIR=... -P program_folder.cmake.
cmake_minimum_required(VERSION 3.20)
set(note ${SCRATCH_DIR}/program_folder.txt)

function(list_folder out)
  set(lines "")
  foreach(folder save data)
    file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${PROGRAM_DIR} ${PROGRAM_DIR}/${folder}/*)
    if(EXISTS ${PROGRAM_DIR}/${folder})
      list(APPEND files ${folder})
    endif()
    list(SORT files)
    foreach(f ${files})
      if(IS_DIRECTORY ${PROGRAM_DIR}/${f})
        list(APPEND lines "${f}/")
      else()
        file(MD5 ${PROGRAM_DIR}/${f} sum)
        list(APPEND lines "${f} ${sum}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Written beside the note and moved over it: a check reads a whole note.
function(write_note)
  list_folder(lines)
  string(REPLACE ";" "\n" text "${lines}")
  file(MAKE_DIRECTORY ${SCRATCH_DIR})
  string(RANDOM LENGTH 8 tag)
  file(WRITE ${note}.${tag} "${text}\n")
  file(RENAME ${note}.${tag} ${note})
endfunction()

if(MODE STREQUAL "scratch")
  string(REPLACE "," ";" tests "${TESTS}")
  file(GLOB floor_files RELATIVE ${PROGRAM_DIR}/data ${PROGRAM_DIR}/data/*)
  foreach(t ${tests})
    file(MAKE_DIRECTORY ${SCRATCH_DIR}/${t}/data)
    foreach(f ${floor_files})
      if(NOT EXISTS ${SCRATCH_DIR}/${t}/data/${f} AND NOT IS_SYMLINK ${SCRATCH_DIR}/${t}/data/${f})
        file(CREATE_LINK ${PROGRAM_DIR}/data/${f} ${SCRATCH_DIR}/${t}/data/${f} SYMBOLIC)
      endif()
    endforeach()
  endforeach()
  write_note()
elseif(MODE STREQUAL "note")
  write_note()
elseif(MODE STREQUAL "check")
  if(NOT EXISTS ${note})
    message(FATAL_ERROR "no note of the program's folder: build the tests first")
  endif()
  file(STRINGS ${note} before)
  list_folder(after)
  set(added ${after})
  list(REMOVE_ITEM added ${before} "")
  set(gone ${before})
  list(REMOVE_ITEM gone ${after} "")
  if(added OR gone)
    string(REPLACE ";" "\n  " added "${added}")
    string(REPLACE ";" "\n  " gone "${gone}")
    message(FATAL_ERROR "the tests wrote into the program's folder ${PROGRAM_DIR}:\n"
      "now there (new or changed):\n  ${added}\nno longer there (or changed):\n  ${gone}")
  endif()
  message(STATUS "the program's save/ and data/ are as the tests found them")
else()
  message(FATAL_ERROR "MODE must be scratch, note or check")
endif()
