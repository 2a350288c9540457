# Fails when a .ts file is not what lupdate makes of today's sources (a text added, changed or
# gone since it was last updated), or when it leaves a text untranslated.
# Called with -D lupdate=... options=... sources=... ts_files=... work=...
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(faults "")
foreach(ts IN LISTS ts_files)
  cmake_path(GET ts FILENAME name)
  file(COPY_FILE ${ts} ${work}/${name})
  execute_process(
    COMMAND ${lupdate} ${options} ${sources} -ts ${work}/${name}
    RESULT_VARIABLE result
    OUTPUT_QUIET
    ERROR_VARIABLE errors
  )
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${errors}")
  endif()
  file(READ ${ts} kept)
  file(READ ${work}/${name} fresh)
  if(NOT kept STREQUAL fresh)
    execute_process(COMMAND diff -u ${ts} ${work}/${name} OUTPUT_VARIABLE difference)
    string(APPEND faults
      "${name} is out of date with the sources; bring it up to date with\n"
      "  cmake --build --preset release --target zunoria_lupdate\n"
      "and translate what comes in unfinished:\n${difference}\n")
  endif()
  # A message whose translation is unfinished, vanished, obsolete or empty.
  string(REGEX MATCHALL
    "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation( type=\"[a-z]+\")?>[^<]*</translation>"
    messages "${fresh}")
  foreach(message IN LISTS messages)
    if(message MATCHES "type=\"|<translation>[ \t\n]*</translation>")
      string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${message}")
      string(APPEND faults "${name}: no translation of \"${source}\"\n")
    endif()
  endforeach()
  # A text with a count, one form for each number the language tells apart: any of them empty.
  string(REGEX MATCHALL
    "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation( type=\"[a-z]+\")?>[^<]*(<numerusform>[^<]*</numerusform>[^<]*)+</translation>"
    messages "${fresh}")
  foreach(message IN LISTS messages)
    if(message MATCHES "type=\"|<numerusform>[ \t\n]*</numerusform>")
      string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${message}")
      string(APPEND faults "${name}: no translation of \"${source}\" for every number\n")
    endif()
  endforeach()
endforeach()
if(NOT faults STREQUAL "")
  message(FATAL_ERROR "${faults}")
endif()
