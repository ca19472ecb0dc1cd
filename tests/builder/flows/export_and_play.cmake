# Builds a level in the editor and exports it (build_level.scenario), then plays the export
# through `--resources DATA/editor` to a win (play_level.scenario); each run's output must
# equal the .out beside its scenario.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/editor-data ${WORK}/game-data)

function(run_and_compare name)
  execute_process(COMMAND ${QUIBBLOX} --script ${DIR}/${name}.scenario ${ARGN}
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(WRITE ${WORK}/${name}.stdout.txt "${out}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: exit ${status}\n${err}")
  endif()
  file(READ ${DIR}/${name}.out expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${name}: output differs (got: ${WORK}/${name}.stdout.txt)\n--- expected\n${expected}--- got\n${out}")
  endif()
endfunction()

run_and_compare(build_level --data-dir ${WORK}/editor-data)
run_and_compare(play_level --data-dir ${WORK}/game-data --resources ${WORK}/editor-data/editor)
