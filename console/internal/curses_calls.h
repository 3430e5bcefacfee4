// The curses library as the terminal console reaches it: through a table of its calls that the
// terminal module (console/terminal_module/) hands out. The module alone links the terminal's
// libraries (ncurses, tinfo), and it is loaded only when a terminal console is opened, so that
// the scripting and stream modes start without them. curses.h gives the types and constants; a
// curses function called directly, not through the table, does not link.
// For the terminal console's files and the module alone.
#pragma once

#include <curses.h>

// The layout of the table; a module of another layout is refused.
inline constexpr int kCursesCallsVersion = 1;

struct CursesCalls {
  int version;
  int size;  // sizeof(CursesCalls) as the module was built
  // The terminal description (term.h, kept inside the module: its macros take common names).
  int (*setupterm)(const char* type, int fd, int* error);
  char* (*tigetstr)(const char* capability);
  void (*release_description)();  // del_curterm(cur_term)
  // The screen.
  SCREEN* (*newterm)(const char* type, FILE* output, FILE* input);
  SCREEN* (*set_term)(SCREEN* screen);
  void (*delscreen)(SCREEN* screen);
  int (*endwin)();
  int (*raw)();
  int (*noecho)();
  int (*nonl)();
  int (*set_escdelay)(int milliseconds);
  int (*resizeterm)(int height, int width);
  int (*doupdate)();
  int (*beep)();
  int (*ungetch)(int key);
  WINDOW* (*newpad)(int height, int width);
  int (*delwin)(WINDOW* window);
  int (*keypad)(WINDOW* window, bool on);
  int (*clearok)(WINDOW* window, bool on);
  int (*pnoutrefresh)(WINDOW* pad, int padRow, int padColumn, int top, int left, int bottom,
                      int right);
  int (*wnoutrefresh)(WINDOW* window);
  int (*wrefresh)(WINDOW* window);
  int (*wclear)(WINDOW* window);
  int (*werase)(WINDOW* window);
  int (*wclrtoeol)(WINDOW* window);
  int (*wmove)(WINDOW* window, int row, int column);
  int (*waddch)(WINDOW* window, chtype character);
  int (*waddnstr)(WINDOW* window, const char* text, int length);
  int (*wattr_on)(WINDOW* window, attr_t attributes, void* unused);
  int (*wattr_off)(WINDOW* window, attr_t attributes, void* unused);
  int (*wtouchln)(WINDOW* window, int row, int count, int changed);
  void (*wtimeout)(WINDOW* window, int milliseconds);
  int (*wgetch)(WINDOW* window);
  // The library's variables.
  WINDOW** stdscr;
  WINDOW** curscr;
  int* screen_rows;     // LINES
  int* screen_columns;  // COLS
};

// The name the module's table is found under.
#define QX_CURSES_CALLS_ENTRY "QxCursesCalls"

// Loads the module once (console/curses_calls.cpp). False, with a message naming program on
// standard error, when it cannot be found or is of another build: then no terminal console can
// be opened.
bool LoadCurses(const char* program);
// The calls, once LoadCurses() has succeeded.
const CursesCalls& Ncurses();
