# Compiles the bad rows of the refusals' cases, which must not compile, and keeps what the compiler said in OUTPUT for
# the test of each case. It fails if the compiler cannot be run, or says nothing of the cases.
#
#   cmake -DCOMPILER=c++ -DFLAGS=flags.rsp -DSOURCE=cases.cpp -DOUTPUT=errors.txt -P compile.cmake
execute_process(
  COMMAND ${COMPILER} @${FLAGS} -DSKYFIST_BAD_ROWS -fsyntax-only -fdiagnostics-color=never ${SOURCE}
  OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE result)
file(WRITE ${OUTPUT} "${said}")
if(NOT result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${COMPILER} could not be run: ${result}")
endif()
string(FIND "${said}" "${SOURCE}:" mentioned)
if(NOT result EQUAL 0 AND mentioned EQUAL -1)
  message(FATAL_ERROR "${COMPILER} said nothing of ${SOURCE}, but:\n${said}")
endif()
message("${COMPILER} ended with ${result}; what it said is in ${OUTPUT}")
