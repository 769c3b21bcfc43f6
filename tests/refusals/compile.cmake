# Tries one of the refusals' cases by itself: compiles the source that holds its bad row alone, keeps what the
# compiler said beside it, and fails unless the compiler refused the case with its message. It fails too if the
# compiler cannot be run.
#
#   cmake -DCOMPILER=c++ -DFLAGS=flags.rsp -DREFUSED=refused -DCASES=cases.cpp -DNAME=Case -DFOLDER=dir -P compile.cmake
set(source "${FOLDER}/${NAME}.cpp")
set(errors "${FOLDER}/${NAME}.txt")
execute_process(COMMAND "${REFUSED}" source "${CASES}" "${NAME}" "${source}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the source of ${NAME} could not be written: ${result}")
endif()
# With the other cases left out, what only they use lies unused, which is no refusal of this one's. What the compiler
# says is read in the C locale, whatever the user's language: in another, its errors are not headed "error:".
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})
execute_process(
  COMMAND "${COMPILER}" "@${FLAGS}" -DSKYFIST_BAD_ROWS -Wno-unused -fsyntax-only -fdiagnostics-color=never "${source}"
  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE compiled)
file(WRITE "${errors}" "${said}")
if(NOT compiled MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${COMPILER} could not be run: ${compiled}")
endif()
execute_process(COMMAND "${REFUSED}" check "${CASES}" "${NAME}" "${errors}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${COMPILER} ended with ${compiled}; what it said is in ${errors}")
endif()
