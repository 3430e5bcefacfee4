// What both programs' command lines share: "--help" prints the usage and "--version" the name and
// version, each to standard output with exit code 0, or 1 when standard output cannot be written
// (a full disk, a closed pipe); a refused argument goes to standard error with exit code 2.
#pragma once

struct ProgramIdentity {
  const char* name;     // "quirnel3"
  const char* version;  // "1.0.0"
  const char* usage;    // the text of --help, ending in a line end
};

// Print the usage or the name and version to standard output; answer the exit code (0, or 1
// when standard output could not take the text).
int PrintUsage(const ProgramIdentity& program);
int PrintVersion(const ProgramIdentity& program);

// Refuses argument on standard error ("NAME: WHY 'ARGUMENT'" and a hint at --help); answers 2.
int RefuseArgument(const ProgramIdentity& program, const char* why, const char* argument);
