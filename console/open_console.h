// Chooses the console for this run by standard input alone: the terminal console when it is a
// terminal (drawn there even when standard output goes elsewhere), the stream console otherwise.
// Null when standard input is a terminal on which the screen cannot be drawn (TERM=dumb, say), or
// when the terminal console's module cannot be loaded: a message naming program and saying what
// to do or what failed is then on standard error, and the program ends with exit code 2. Only the
// terminal console loads the terminal's libraries.
#pragma once

#include <memory>

#include "console/console.h"

std::unique_ptr<Console> OpenConsole(const char* program);
