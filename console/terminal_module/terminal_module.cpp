// The terminal module: the one part of the programs linked with the terminal's libraries. It
// hands out the table of the curses calls the terminal console makes (console/internal/
// curses_calls.h), and nothing else.
#include <curses.h>
#include <term.h>

#include "console/internal/curses_calls.h"

namespace {

void ReleaseDescription() { del_curterm(cur_term); }

}  // namespace

extern "C" __attribute__((visibility("default"))) const CursesCalls* QxCursesCalls() {
  static const CursesCalls calls = {
      .version = kCursesCallsVersion,
      .size = static_cast<int>(sizeof(CursesCalls)),
      .setupterm = setupterm,
      .tigetstr = tigetstr,
      .release_description = ReleaseDescription,
      .newterm = newterm,
      .set_term = set_term,
      .delscreen = delscreen,
      .endwin = endwin,
      .raw = raw,
      .noecho = noecho,
      .nonl = nonl,
      .set_escdelay = set_escdelay,
      .resizeterm = resizeterm,
      .doupdate = doupdate,
      .beep = beep,
      .ungetch = ungetch,
      .newpad = newpad,
      .delwin = delwin,
      .keypad = keypad,
      .clearok = clearok,
      .pnoutrefresh = pnoutrefresh,
      .wnoutrefresh = wnoutrefresh,
      .wrefresh = wrefresh,
      .wclear = wclear,
      .werase = werase,
      .wclrtoeol = wclrtoeol,
      .wmove = wmove,
      .waddch = waddch,
      .waddnstr = waddnstr,
      .wattr_on = wattr_on,
      .wattr_off = wattr_off,
      .wtouchln = wtouchln,
      .wtimeout = wtimeout,
      .wgetch = wgetch,
      .stdscr = &stdscr,
      .curscr = &curscr,
      .screen_rows = &LINES,
      .screen_columns = &COLS,
  };
  return &calls;
}
