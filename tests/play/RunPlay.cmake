# Runs one play script on an empty data folder: cmake -DGAME=... -DSCRIPT=... -DOUT=... -P RunPlay.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/data)
execute_process(COMMAND ${GAME} --play ${SCRIPT} --data-dir ${OUT}/data WORKING_DIRECTORY ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${result})")
endif()
