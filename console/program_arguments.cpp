#include "console/program_arguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/shown_text.h"

namespace {

bool IsHelpOrVersion(const char* argument) {
  return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "--version") == 0;
}

// Answers the exit code of --help or --version: 1 when standard output could not take the text.
int Printed(const ProgramIdentity& program, int written) {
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

int HandleProgramArguments(int argc, char** argv, const ProgramIdentity& program,
                           bool takesArguments) {
  if (argc <= 1) return -1;
  for (int i = 1; i < argc; ++i) {
    if (!IsHelpOrVersion(argv[i])) continue;
    if (argc > 2) {  // the extra argument is the first one that is not this one
      const char* extra = argv[i == 1 ? 2 : 1];
      return RefuseArgument(program,
                            std::strcmp(argv[i], "--help") == 0
                                ? "--help takes no other argument, not"
                                : "--version takes no other argument, not",
                            extra);
    }
    if (std::strcmp(argv[i], "--help") == 0) return PrintUsage(program);
    return PrintVersion(program);
  }
  if (takesArguments) return -1;
  return RefuseArgument(program, "unknown argument", argv[1]);
}
