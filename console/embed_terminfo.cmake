# cmake -DTIC=... -DSOURCE=... -DWORK=... -DOUTPUT=... -P embed_terminfo.cmake: compiles the
# terminfo source with tic and writes its compiled entry as a C++ array of bytes into OUTPUT.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${TIC}" -o "${WORK}" "${SOURCE}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tic failed on ${SOURCE}: ${errors}")
endif()
file(GLOB_RECURSE entries "${WORK}/*")
list(LENGTH entries count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "tic wrote ${count} entries for ${SOURCE}, not one")
endif()
file(READ "${entries}" hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}" "// Made by embed_terminfo.cmake from builtin_terminal.ti; do not edit.\n"
                       "constexpr unsigned char kBuiltinTerminalEntry[] = {${bytes}};\n")
