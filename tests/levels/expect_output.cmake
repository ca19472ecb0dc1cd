# Runs CHECKER with the list ARGS and fails unless it exits with EXPECT_EXIT and its output
# (standard output and error together) contains the text EXPECT_LINE.
#   cmake -DCHECKER=... -DARGS="a;b" -DEXPECT_EXIT=1 -DEXPECT_LINE="..." -P expect_output.cmake
execute_process(COMMAND ${CHECKER} ${ARGS}
                RESULT_VARIABLE exit_code
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
set(all "${out}${err}")
if(NOT exit_code STREQUAL EXPECT_EXIT)
  message(FATAL_ERROR "expected exit ${EXPECT_EXIT}, got ${exit_code}; output:\n${all}")
endif()
string(FIND "${all}" "${EXPECT_LINE}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "expected the line\n  ${EXPECT_LINE}\nin the output:\n${all}")
endif()
message(STATUS "ok: exit ${exit_code}, found the expected line")
