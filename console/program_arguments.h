// The command line both programs share: "--help" prints the usage, "--version" the name and
// version, each to standard output with exit code 0; anything else is refused on standard error
// with exit code 2. No arguments at all run the program.
#pragma once

struct ProgramIdentity {
  const char* name;     // "quirnel3"
  const char* version;  // "1.0.0"
  const char* usage;    // the text of --help, ending in a line end
};

// Answers -1 when the program is to run, else the exit code to end with (after printing).
int HandleProgramArguments(int argc, char** argv, const ProgramIdentity& program);
