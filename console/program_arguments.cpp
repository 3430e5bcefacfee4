#include "console/program_arguments.h"

#include <cstdio>
#include <cstring>

int HandleProgramArguments(int argc, char** argv, const ProgramIdentity& program) {
  if (argc <= 1) return -1;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(program.usage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s %s\n", program.name, program.version);
    return 0;
  }
  std::fprintf(stderr, "%s: unknown argument '%s'\nTry '%s --help'.\n", program.name, argv[1],
               program.name);
  return 2;
}
