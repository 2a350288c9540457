# Run after a window test's program is built: lists the program's test functions and their rows
# (-datatags) and writes one test for each into the file ctest includes, so that the rows run side
# by side. Called with -D program=... name=... out=... plugins=... locale=... and costs=..., a
# list of FUNCTION=SECONDS joined by commas: each row of FUNCTION takes about SECONDS.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
    ${program} -datatags
  OUTPUT_VARIABLE listing
  ERROR_QUIET
  RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${program} -datatags failed: ${result}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE "," ";" costs "${costs}")
set(tests "")
foreach(line IN LISTS lines)
  # "Class function" or "Class function row name".
  if(line MATCHES "^[^ ]+ ([^ ]+)( (.+))?$")
    set(function "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_3)
      set(part "${CMAKE_MATCH_1}:${CMAKE_MATCH_3}")
    else()
      set(part "${CMAKE_MATCH_1}")
    endif()
    set(cost "")
    foreach(pair IN LISTS costs)
      if(pair MATCHES "^${function}=(.+)$")
        set(cost " COST ${CMAKE_MATCH_1}")
      endif()
    endforeach()
    string(APPEND tests
      "add_test([==[${name}:${part}]==] [==[${program}]==] [==[${part}]==])\n"
      "set_tests_properties([==[${name}:${part}]==] PROPERTIES"
      " ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;${locale}]==]"
      " ENVIRONMENT_MODIFICATION [==[QT_PLUGIN_PATH=set:${plugins}]==]${cost})\n")
  endif()
endforeach()
if(tests STREQUAL "")
  message(FATAL_ERROR "${program} lists no tests")
endif()
file(WRITE "${out}" "${tests}")
