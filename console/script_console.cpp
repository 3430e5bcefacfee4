#include "console/script_console.h"

#include <cstring>

#include "console/stop_signals.h"

namespace {

// The text without the blanks and exclamation marks around it.
std::string_view Unmarked(std::string_view text) {
  const std::size_t first = text.find_first_not_of("! ");
  if (first == std::string_view::npos) return text;
  const std::size_t last = text.find_last_not_of("! ");
  return text.substr(first, last - first + 1);
}

}  // namespace

ReadStatus ScriptConsole::ReadKey(int& key) {
  key = kKeyEnter;
  return ReadStatus::kOk;
}

void ScriptConsole::Wait(int /*milliseconds*/) {
  const std::string_view message = Unmarked(screen().TrimmedRow(1));
  std::memcpy(message_, message.data(), message.size());
  messageLength_ = static_cast<int>(message.size());
}

bool ScriptConsole::StopRequested() { return StopSignalArrived() != 0; }

bool ScriptConsole::TakeMessage(std::string_view& message) {
  if (messageLength_ < 0) return false;
  message = std::string_view(message_, static_cast<std::size_t>(messageLength_));
  messageLength_ = -1;
  return true;
}

ReadStatus ScriptConsole::ReadRawLine(TypedLine& line, LineKeys /*keys*/) {
  if (StopSignalArrived() != 0 || !lines_.Next(line)) {
    line.length = 0;
    return ReadStatus::kEndOfInput;
  }
  return ReadStatus::kOk;
}
