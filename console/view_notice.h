// The line a terminal smaller than the 80x25 screen shows on its last row, saying which parts of
// the screen are out of view, such as "HIDDEN: ROWS 10-25, COLUMNS 41-80".
#pragma once

#include <string_view>

#include "console/console.h"

struct ViewNotice {
  char text[ScreenModel::kColumns + 1] = {};
  int length = 0;
  std::string_view view() const { return {text, static_cast<std::size_t>(length)}; }
};

// The notice for a view of `rows` screen rows from row top + 1 on, and of `columns` columns from
// column left + 1 on; empty when the whole screen is in view.
ViewNotice HiddenPartsNotice(int top, int rows, int left, int columns);
