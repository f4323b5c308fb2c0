# Read by ctest before it runs: lists a test program's tests and adds them as ctest entries of up
# to `chunk` tests of one suite each. A process per entry rather than per test keeps the start-up
# of a sanitized Qt application from dominating the run, while entries stay small enough to keep
# every core busy. Expects: exe, program, chunk, timeout, environment, properties (for every
# entry), special_suite and suite_properties (for that suite's entries only), and suite_chunks:
# "Suite=N" for the suites whose tests are each long enough to take N to an entry instead.
if(NOT EXISTS "${exe}")
  add_test("${program}.NOT_BUILT" "${exe}")
  return()
endif()
execute_process(COMMAND "${exe}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  add_test("${program}.LISTING_FAILED" "${exe}" --gtest_list_tests)
  return()
endif()

set(suite "")
set(names "")
set(count 0)
set(part 0)
macro(flush)
  if(count GREATER 0)
    math(EXPR part "${part} + 1")
    list(JOIN names ":" filter)
    set(entry "${program}.${suite}#${part}")
    add_test("${entry}" "${exe}" "--gtest_filter=${filter}")
    set_tests_properties("${entry}" PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout}
                         COST ${count} ${properties})
    if(suite STREQUAL special_suite)
      set_tests_properties("${entry}" PROPERTIES ${suite_properties})
    endif()
  endif()
  set(names "")
  set(count 0)
endmacro()

string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")           # "Suite." or "Prefix/Suite.  # TypeParam..."
    flush()
    set(suite "${CMAKE_MATCH_1}")
    set(part 0)
    set(suite_chunk ${chunk})
    foreach(pair IN LISTS suite_chunks)
      if(pair MATCHES "^(.+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL suite)
        set(suite_chunk ${CMAKE_MATCH_2})
      endif()
    endforeach()
  elseif(line MATCHES "^  ([^ ]+)")             # "  Test" or "  Test/3  # GetParam() = 3"
    list(APPEND names "${suite}.${CMAKE_MATCH_1}")
    math(EXPR count "${count} + 1")
    if(count EQUAL suite_chunk)
      flush()
    endif()
  endif()
endforeach()
flush()
