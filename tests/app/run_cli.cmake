# Runs quibblox with ARGS; checks the exit status and, for failures, that standard error
# holds exactly one line.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${QUIBBLOX} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL EXPECTED)
  message(FATAL_ERROR "quibblox ${ARGS}: exit ${status}, expected ${EXPECTED}\n${out}${err}")
endif()
if(EXPECTED EQUAL 2)
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines count)
  if(NOT count EQUAL 1 OR NOT err MATCHES "^quibblox: ")
    message(FATAL_ERROR "quibblox ${ARGS}: expected one 'quibblox: ...' line on standard error, got:\n${err}")
  endif()
endif()
