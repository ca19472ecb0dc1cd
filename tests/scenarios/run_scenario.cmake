# Runs one scenario and compares what it printed with the expected files beside it.
get_filename_component(dir ${SCENARIO} DIRECTORY)
get_filename_component(name ${SCENARIO} NAME_WE)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)

# A scenario that needs service settings (links, keys) has NAME.settings.json beside it.
set(settings "")
if(EXISTS ${dir}/${name}.settings.json)
  set(settings --settings ${dir}/${name}.settings.json)
endif()
execute_process(COMMAND ${QUIBBLOX} --script ${SCENARIO} --data-dir ${WORK}/data ${settings}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/stdout.txt "${out}")
file(WRITE ${WORK}/stderr.txt "${err}")

if(EXISTS ${dir}/${name}.err)
  file(READ ${dir}/${name}.err expected_err)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "${name}: expected exit 2, got ${status}\n${err}")
  endif()
  if(NOT err STREQUAL expected_err)
    message(FATAL_ERROR "${name}: standard error differs\n--- expected\n${expected_err}--- got\n${err}")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "${name}: exit ${status}\n${err}")
endif()

if(EXISTS ${dir}/${name}.out)
  file(READ ${dir}/${name}.out expected_out)
else()
  set(expected_out "")
endif()
if(NOT out STREQUAL expected_out)
  message(FATAL_ERROR "${name}: output differs (got: ${WORK}/stdout.txt)\n--- expected\n${expected_out}--- got\n${out}")
endif()
