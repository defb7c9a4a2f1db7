# The simulator's career summary names each award won: a seeded studio, autoplayed for five years and
# retired, lists its one win with its year, show, category and film.
# cmake -DSIM=... -DOUT=... -P RunCareerAwards.cmake (with SOURCE_DATE_EPOCH set)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${SIM} new --data-dir ${OUT} --save Awards --studio "Tin Roof" --seed 2
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "backlot-sim new failed (${result})")
endif()
execute_process(COMMAND ${SIM} run --data-dir ${OUT} --save Awards --weeks 240 --autoplay --seed 2
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "backlot-sim run failed (${result})")
endif()
execute_process(COMMAND ${SIM} retire --data-dir ${OUT} --save Awards_AutoSave --json
                RESULT_VARIABLE result OUTPUT_VARIABLE summary)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "backlot-sim retire failed (${result})")
endif()
set(expected [["wins":1,]])
string(FIND "${summary}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no single win in: ${summary}")
endif()
set(expected [=["awards":[{"year":5,"show":"Shoestring","category":"Best Actor","movie":"Waiting for Marcus"}]]=])
string(FIND "${summary}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the award is not listed as ${expected} in: ${summary}")
endif()
