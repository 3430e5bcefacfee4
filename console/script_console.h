// The console of the scripting modes: no screen is written anywhere. A line read takes the next
// line of a LineSource; a key read answers Enter at once and takes no line; a wait is not slept.
// A stop signal (stop_signals.h) asks a replay to stop.
#pragma once

#include "console/console.h"
#include "console/line_source.h"

class ScriptConsole final : public Console {
 public:
  explicit ScriptConsole(LineSource& lines) : Console(StopAsking::kSignalAlone), lines_(lines) {}

  ReadStatus ReadKey(int& key) override;
  void Wait(int /*milliseconds*/) override {}

 protected:
  ReadStatus ReadRawLine(TypedLine& line, LineKeys keys) override;

 private:
  LineSource& lines_;
};
