// Chooses the console for this run: the terminal when standard input and output are both
// terminals (and curses can drive them), the stream console otherwise.
#pragma once

#include <memory>

#include "console/console.h"

std::unique_ptr<Console> OpenConsole();
