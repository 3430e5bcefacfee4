#include "console/console.h"

#include <cstring>

void ScreenModel::Clear() {
  std::memset(cells_, ' ', sizeof cells_);
  column_ = 1;
  row_ = 1;
  ++changes_;
}

void ScreenModel::MoveTo(int column, int row) {
  column_ = column < 1 ? 1 : column > kColumns ? kColumns : column;
  row_ = row < 1 ? 1 : row > kRows ? kRows : row;
  ++changes_;
}

void ScreenModel::LineEnd() {
  column_ = 1;
  if (row_ < kRows) {
    ++row_;
    return;
  }
  std::memmove(cells_[0], cells_[1], sizeof cells_ - sizeof cells_[0]);
  std::memset(cells_[kRows - 1], ' ', kColumns);
}

void ScreenModel::Put(char c) {
  if (c == '\n') {
    LineEnd();
  } else {
    if (column_ > kColumns) LineEnd();
    cells_[row_ - 1][column_ - 1] = c;
    ++column_;
  }
  ++changes_;
}

void ScreenModel::Write(std::string_view text) {
  for (const char c : text) Put(c);
}

std::string_view ScreenModel::TrimmedRow(int row) const {
  std::string_view r = Row(row);
  std::size_t end = r.size();
  while (end > 0 && r[end - 1] == ' ') --end;
  return r.substr(0, end);
}

ReadStatus Console::ReadLine(int maxChars, TypedLine& line) {
  const ReadStatus status = ReadRawLine(line);
  if (status != ReadStatus::kOk) {
    line.length = 0;
    return status;
  }
  screen_.Write(line.view());
  screen_.Put('\n');
  line.Keep(maxChars < 0 ? 0 : maxChars);
  return status;
}
