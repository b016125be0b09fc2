# Configures tests/modules/tree for one case and checks the outcome:
#   cmake -DTREE=<dir> -DCASE=<case> -DBINARY=<dir> -DMODULES=<VexoModules.cmake>
#         [-DEXPECT=<regex>] -P configure.cmake
# Without EXPECT the configuration must succeed; with it, it must fail with a message matching it.
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${TREE} -B ${BINARY} -G Ninja -DCASE=${CASE}
                        -DVEXO_MODULES_CMAKE=${MODULES}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
if(NOT DEFINED EXPECT OR EXPECT STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "case ${CASE} should configure but failed:\n${err}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "case ${CASE} configured, but the module rules should refuse it")
elseif(NOT said MATCHES "${EXPECT}")
  message(FATAL_ERROR "case ${CASE} failed, but not with \"${EXPECT}\":\n${err}")
endif()
file(REMOVE_RECURSE ${BINARY})
