# A second window on a data folder another process holds (flock(1) here): it shows that the folder is
# in use, exits 1 once the notice is dismissed and writes nothing there.
#   cmake -DGAME=... -DSCRIPT=... -DOUT=... -P RunInUse.cmake
find_program(FLOCK flock REQUIRED)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
execute_process(COMMAND ${FLOCK} ${OUT}/data ${GAME} --play ${SCRIPT} --data-dir ${OUT}/data
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE result ERROR_VARIABLE errors)
message(STATUS "${errors}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the second window exited with ${result}, not 1")
endif()
string(FIND "${errors}" "backlot: Another Backlot process is using the data folder ${OUT}/data\n" said)
if(said EQUAL -1)
  message(FATAL_ERROR "the second window did not say that the data folder is in use")
endif()
if(NOT EXISTS ${OUT}/in-use.png OR EXISTS ${OUT}/after-ok.png)
  message(FATAL_ERROR "the notice did not show, or its OK did not end the game")
endif()
file(GLOB written RELATIVE ${OUT}/data ${OUT}/data/*)
if(written)
  message(FATAL_ERROR "the second window wrote to the data folder: ${written}")
endif()
