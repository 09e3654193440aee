# Fails when a source file differs from what clang-format makes of it (.clang-format at the root).
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp"
     "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/bench/*.h"
     "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/tools/*.h" "${SOURCE_DIR}/tools/*.cpp"
     "${SOURCE_DIR}/fuzz/*.h" "${SOURCE_DIR}/fuzz/*.cpp")
# One clang-format process for the whole tree; it names every file that would change.
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --style=file ${files}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE rc OUTPUT_QUIET
                ERROR_VARIABLE report)
string(REGEX MATCHALL "[^\n]*: warning: code should be clang-formatted" hits "${report}")
set(bad "")
foreach(h ${hits})
  string(REGEX REPLACE ":[0-9]+:[0-9]+: warning: code should be clang-formatted$" "" f "${h}")
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
  list(APPEND bad "${rel}")
endforeach()
list(REMOVE_DUPLICATES bad)
if(bad OR NOT rc EQUAL 0)
  string(REPLACE ";" "\n  " msg "${bad}")
  message(FATAL_ERROR "Not clang-formatted (run scripts/format.sh):\n  ${msg}")
endif()
