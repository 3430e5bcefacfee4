#include "console/view_notice.h"

#include <cstdio>

namespace {

constexpr int kRows = ScreenModel::kRows;
constexpr int kColumns = ScreenModel::kColumns;

// Appends text, then "first-last" (or "first" alone); what does not fit is left out.
void Append(ViewNotice& notice, const char* text, int first, int last) {
  const int room = static_cast<int>(sizeof notice.text) - notice.length;
  char* at = notice.text + notice.length;
  const int written = first == last ? std::snprintf(at, room, "%s%d", text, first)
                                    : std::snprintf(at, room, "%s%d-%d", text, first, last);
  // snprintf returns the length it needed, so a piece that was cut leaves length as it was and
  // view() ends before it.
  if (written > 0 && written < room) notice.length += written;
}

}  // namespace

ViewNotice HiddenPartsNotice(int top, int rows, int left, int columns) {
  ViewNotice notice;
  const int below = top + rows < kRows ? kRows - (top + rows) : 0;
  const int right = left + columns < kColumns ? kColumns - (left + columns) : 0;
  if (top == 0 && below == 0 && left == 0 && right == 0) return notice;
  const char* rowsWord = top + below == 1 ? "HIDDEN: ROW " : "HIDDEN: ROWS ";
  if (top > 0) Append(notice, rowsWord, 1, top);
  if (below > 0) Append(notice, top > 0 ? ", " : rowsWord, top + rows + 1, kRows);
  if (left == 0 && right == 0) return notice;
  const bool single = left + right == 1;
  const char* columnsWord = notice.length > 0 ? (single ? ", COLUMN " : ", COLUMNS ")
                                              : (single ? "HIDDEN: COLUMN " : "HIDDEN: COLUMNS ");
  if (left > 0) Append(notice, columnsWord, 1, left);
  if (right > 0) Append(notice, left > 0 ? ", " : columnsWord, left + columns + 1, kColumns);
  return notice;
}
