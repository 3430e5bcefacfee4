#include "console/console.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// used_ of a row is the column of its last written cell (0: none): every cell beyond it is a
// blank, so that clearing and trimming a row cost what was written on it.

void ScreenModel::Clear() {
  for (int row = 0; row < kRows; ++row) {
    if (used_[row] == 0) continue;
    std::memset(cells_[row], ' ', used_[row]);
    used_[row] = 0;
  }
  column_ = 1;
  row_ = 1;
}

void ScreenModel::MoveTo(int column, int row) {
  column_ = column < 1 ? 1 : column > kColumns ? kColumns : column;
  row_ = row < 1 ? 1 : row > kRows ? kRows : row;
}

void ScreenModel::ScrollUp() {
  std::memmove(cells_[0], cells_[1], sizeof cells_ - sizeof cells_[0]);
  std::memmove(used_, used_ + 1, sizeof used_ - sizeof used_[0]);
  std::memset(cells_[kRows - 1], ' ', kColumns);
  used_[kRows - 1] = 0;
}

const char* ScreenModel::PutRun(const char* next, const char* end) {
  const char* const stop = next + std::min<std::ptrdiff_t>(end - next, kColumns + 1 - column_);
  char* const row = cells_[row_ - 1];
  char* cell = row + (column_ - 1);
  while (next != stop && *next != '\n') *cell++ = *next++;
  column_ = static_cast<int>(cell - row) + 1;
  if (used_[row_ - 1] < column_ - 1) used_[row_ - 1] = static_cast<std::uint8_t>(column_ - 1);
  return next;
}

void ScreenModel::Put(char c) {
  if (c == '\n') {
    LineEnd();
  } else {
    if (column_ > kColumns) LineEnd();
    PutRun(&c, &c + 1);
  }
}

ReadStatus Console::ReadLine(int maxChars, TypedLine& line, LineKeys keys) {
  lineLimit_ = std::clamp(maxChars, 0, static_cast<int>(TypedLine::kCapacity));
  const ReadStatus status = ReadRawLine(line, keys);
  if (status != ReadStatus::kOk) {
    line.length = 0;
    return status;
  }
  screen_.Write(line.view());
  screen_.Put('\n');
  return status;
}
