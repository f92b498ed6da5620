# Runs COMMAND ("|"-separated) and fails unless it exits with EXIT_CODE and its output (standard
# output and error together) holds every text of EXPECT ("|"-separated), so a test can ask a program
# for particular lines among many.
string(REPLACE "|" ";" _command "${COMMAND}")
string(REPLACE "|" ";" _expected "${EXPECT}")
execute_process(COMMAND ${_command} RESULT_VARIABLE _code OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_failed "")
if(NOT _code STREQUAL "${EXIT_CODE}")
  string(APPEND _failed "exit code ${_code}, not ${EXIT_CODE}\n")
endif()
foreach(_text IN LISTS _expected)
  string(FIND "${_out}${_err}" "${_text}" _at)
  if(_at EQUAL -1)
    string(APPEND _failed "missing: ${_text}\n")
  endif()
endforeach()
if(_failed)
  message(FATAL_ERROR "${_failed}--- output:\n${_out}${_err}")
endif()
