// The console of the scripting modes: no screen is written anywhere. A line read takes the next
// line of a LineSource; a key read answers Enter at once and takes no line; a wait is not slept
// but notes the message that the screen shows on its first row at that moment (the pause after
// a message), for the program to report. A stop signal (stop_signals.h) asks a replay to stop.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/line_source.h"

class ScriptConsole final : public Console {
 public:
  explicit ScriptConsole(LineSource& lines) : lines_(lines) {}

  ReadStatus ReadKey(int& key) override;
  void Wait(int milliseconds) override;
  bool StopRequested() override;

  // The message of the last pause since the previous call, without the marks around it
  // ("!! STACK FULL !!" gives "STACK FULL"); false when there was none.
  bool TakeMessage(std::string_view& message);

 protected:
  ReadStatus ReadRawLine(TypedLine& line, LineKeys keys) override;

 private:
  LineSource& lines_;
  char message_[ScreenModel::kColumns];
  int messageLength_ = -1;  // -1: no message since the last TakeMessage
};
