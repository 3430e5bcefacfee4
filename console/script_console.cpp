/*
 * Answers each key read with Enter, and line reads from lines_ until that runs out or a stop
 * signal arrives.
 */
#include "console/script_console.h"

#include "console/stop_signals.h"

ReadStatus ScriptConsole::ReadKey(int& key) {
  key = kKeyEnter;
  return ReadStatus::kOk;
}

ReadStatus ScriptConsole::ReadRawLine(TypedLine& line, LineKeys /*keys*/) {
  if (StopSignalArrived() != 0 || !lines_.Next(line)) {
    line.length = 0;
    return ReadStatus::kEndOfInput;
  }
  return ReadStatus::kOk;
}
