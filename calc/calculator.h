// The calculator quirnel3: a reverse-Polish calculator on complex numbers.
//
// One Calculator runs one session on a Console. Run() shows the title screen and then runs
// cycles until FIN or until a read reports the end of input or an interrupt, which end the
// session as FIN does (an interrupt at a data-entry pause only stops the replay); it returns the
// exit code 0. RunCycle() runs one cycle (the replay of one
// step, or a redraw, the prompt, one line read and its processing) and answers false once the
// session has ended. All state lives in CalculatorState, plain fixed-size structs: nothing is
// allocated while a session runs.
//
// Every refused command takes one failure path: the screen is cleared, one message line shown,
// the step recorded for the line taken back while memorizing, then a wait (500 ms for an invalid
// command, 2500 ms for the others). A command computes all of its results before it changes
// anything, so a refused command, an arithmetic fault included, leaves stack and stores as they
// were.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/line_split.h"
#include "console/console.h"
#include "numbers/complex.h"
#include "savefile/save_file.h"

constexpr int kStackLimit = 10;

// Entries 1..10 (place 0 unused); the entry numbered by the depth is X1, XK is entry depth - K + 1.
struct OperandStack {
  Complex entries[kStackLimit + 1];
  std::int16_t depth;
};

struct CalculatorState {
  OperandStack stack;
  StoreBank bank;
  StepList program;
  std::int16_t stepCounter;  // last step recorded (memorizing) or fetched (auto mode)
  bool memorizing;
  bool autoMode;             // a program is being replayed
  LineText line;             // the line being processed: padded when typed, as stored when replayed
  SaveRecord recordImage;    // the bytes of the last save file read or written
};

class Calculator {
 public:
  explicit Calculator(Console& console);

  int Run();
  bool RunCycle();

  // Processes one typed line exactly as the prompt would (the memorization cut-off and the
  // recording included).
  void ProcessTypedLine(std::string_view typed);

  // Replays for the scripting modes (script_modes.h). BeginReplay starts the program from
  // step 1 on whatever the stack holds, as RPT does, also when a replay left memorizing on.
  // ReplayToPause carries out steps until the replay ends (false) or reaches a data-entry step
  // (true), where EnterData pushes the data as a number entry would.
  void BeginReplay();
  bool ReplayToPause();
  void EnterData(Complex value) { Push(value); }

  // The file name that SAV or LOAD formed last (for messages about it).
  const SaveFileName& lastFileName() const { return lastFileName_; }

  CalculatorState& state() { return state_; }
  const CalculatorState& state() const { return state_; }
  bool ended() const { return ended_; }

  // The failure paths, each with its message and its wait.
  enum class Failure { kInvalidCommand, kStackFull, kStoreFull, kArithmetic, kFileNotFound, kFileError };

 private:
  friend struct CommandHandlers;  // the rows of the command table (dispatch.cpp)

  // Main loop and screen (main_loop.cpp, screen.cpp).
  void ShowTitle();
  bool ReplayHook();  // true when the cycle ends with the replayed step
  void Redraw();
  void WritePrompt();
  void WriteStoreLine(int store);
  void End();
  bool ReadKeyOrEnd();

  // Line processing and dispatch (dispatch.cpp).
  void ProcessLine();
  void Dispatch(std::string_view word, std::string_view second);
  void Fail(Failure failure);

  // Stack commands (stack_commands.cpp).
  Complex& X(int k) { return state_.stack.entries[state_.stack.depth - k + 1]; }
  void Push(Complex value);
  void ApplyBinary(Complex (*op)(Complex, Complex));
  void ApplyUnary(Complex (*op)(Complex));
  void Duplicate();
  void Swap();
  void Drop();
  void SwapWith(std::string_view argument);

  // Stores (stores.cpp).
  int FindLabel(std::string_view label) const;
  int FindFreeStore() const;
  void Store(std::string_view argument);
  void Recall(std::string_view argument);
  void RecallLabel(std::string_view label);
  void DeleteLabel(std::string_view argument);
  void DeleteAllLabels();
  void ClearLabeledStores();

  // Programs (programs.cpp).
  void Record(std::string_view step);
  void TakeBack();
  void StartMemorizing();
  void StopMemorizing();
  void Repeat();

  // Save file (save_load.cpp).
  bool TakeFileName(std::string_view argument, SaveFileName& name);
  void Save(std::string_view argument);
  void Load(std::string_view argument);

  // Help (help_text.cpp).
  void ShowHelp();

  Console& console_;
  CalculatorState state_;
  SaveFileName lastFileName_{};
  bool ended_ = false;
};
