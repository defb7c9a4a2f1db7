# gen-defaults on a disk that takes no more than 1 KB per file (ulimit -f): it stops with the file and
# the reason, exits non-zero and leaves the old files as they were, with no temporary behind.
#   cmake -DSIM=... -DOUT=... -P GenDefaultsFull.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/movies.txt "old movies\n")
execute_process(COMMAND sh -c "ulimit -f 1; trap '' XFSZ; exec \"$0\" gen-defaults --out \"$1\"" ${SIM} ${OUT}
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
message(STATUS "${errors}")
if(result EQUAL 0)
  message(FATAL_ERROR "gen-defaults reported success on a full disk")
endif()
if(NOT errors MATCHES "Cannot write ${OUT}/movies.txt: File too large")
  message(FATAL_ERROR "gen-defaults did not name the file and the reason")
endif()
file(READ ${OUT}/movies.txt kept)
if(NOT kept STREQUAL "old movies\n")
  message(FATAL_ERROR "gen-defaults overwrote the old movies.txt: ${kept}")
endif()
file(GLOB temps ${OUT}/*.tmp)
if(temps)
  message(FATAL_ERROR "gen-defaults left temporaries: ${temps}")
endif()
