/*
 * Prints the usage, the version or a refusal, and turns the outcome into the exit code that the
 * caller gets back.
 */
#include "console/program_arguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/shown_text.h"

namespace {

// Answers the exit code of --help or --version: 1 when standard output could not take the text.
int Printed(const ProgramIdentity& program, int written) {
  // Standard output may be buffered, so a write can appear to succeed and fail only when flushed;
  // the result of fputs or printf alone is not enough.
  if (written < 0 || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program.name,
                 std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

int PrintUsage(const ProgramIdentity& program) {
  return Printed(program, std::fputs(program.usage, stdout));
}

int PrintVersion(const ProgramIdentity& program) {
  return Printed(program, std::printf("%s %s\n", program.name, program.version));
}

int RefuseArgument(const ProgramIdentity& program, const char* why, const char* argument) {
  std::fprintf(stderr, "%s: %s '%s'\nTry '%s --help'.\n", program.name, why,
               ShownText(argument).chars, program.name);
  return 2;
}
