// The calculator quirnel3: a reverse-Polish calculator on complex numbers.
//
// One Calculator runs one session on a Console. Run() shows the title screen and then runs
// cycles until FIN or until a read reports the end of input or an interrupt, which end the
// session as FIN does (an interrupt at a data-entry pause only stops the replay); it returns the
// exit code 0. RunCycle() runs one cycle (the replay of one
// step, or a redraw, the prompt, one line read and its processing) and answers false once the
// session has ended. All state lives in CalculatorState (calculator_state.h), plain fixed-size
// structs behind mutators that record what they change: nothing is allocated while a session runs.
//
// Every refused command takes one failure path: the step recorded for the line is taken back
// while memorizing, the refusal goes to the listener (refusal.h), and a calculator that draws
// clears the screen, shows the message line and waits (the wait of the kind). A command computes
// all of its results before it changes anything, so a refused command, an arithmetic fault
// included, leaves stack and stores as they were.
//
// A calculator made with Drawing::kNone (the scripting modes) draws nothing at all: no title, no
// main screen, no prompt, no help page and no message; it still reads a name at a name prompt.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "calc/calculator_state.h"
#include "calc/kept_session.h"
#include "calc/line_reading.h"
#include "calc/line_split.h"
#include "calc/refusal.h"
#include "console/console.h"
#include "numbers/complex.h"
#include "savefile/save_file.h"

struct Command;
struct HelpPage;

// What a replayed step does to the replay: pause it for data, end it ("RPT " becomes the end
// step as it ends it), or run.
enum class StepKind : std::uint8_t { kRuns, kDataEntry, kRepeat, kEnd };

// A replayed step as read last: its kind, and for a step that runs its reading (line_reading.h),
// beside the count of program changes it was read at (CalculatorState::programChanges), so that
// a step read before any change of the program since is read afresh.
struct DecodedStep {
  std::uint32_t programChange = ~std::uint32_t{0};  // a count not reached: read before first use
  StepKind kind;
  LineClass reading;
  const Command* command;
  Complex value;
  Str12 first;
  Str12 second;
};

class Calculator {
 public:
  enum class Drawing { kScreen, kNone };
  explicit Calculator(Console& console, Drawing drawing = Drawing::kScreen);

  int Run();
  bool RunCycle();

  // Processes one typed line exactly as the prompt would (the memorization cut-off and the
  // recording included). A calculator that does not draw (the scripting modes) also takes a
  // number pair of up to 41 characters, the longest that --exact prints.
  void ProcessTypedLine(std::string_view typed);

  // SAV and LOAD without a name on their line are refused from now on, instead of asking for
  // the name (the scripting modes, whose next line is a line of its own).
  void RefuseNamePrompts() { namePrompts_ = false; }

  // Each refusal from now on goes to listener (null: to nobody).
  void ListenForRefusals(RefusalListener* listener) { listener_ = listener; }

  // Replays for the scripting modes (script_modes.h). StartReplayOnEmptyStack empties the stack
  // and starts the program from step 1, as RPT does, also when a replay left memorizing on.
  // ReplayToPause carries out steps until the replay ends, reaches a data-entry step (where
  // EnterData pushes the data as a number entry would), has carried out stepLimit steps
  // (0: no limit), or meets a SAV or LOAD past the fileLimit such steps it carried out (0: no
  // limit; that step is not carried out), where it stops the replay; it does nothing (kEnded)
  // when no replay is going on. StopReplay ends a replay where it stands.
  // A replayed step that is refused ends the replay (kStepFailed); DataPausesLeft then counts
  // the data-entry steps from the next step up to the end step, the data a script passes over.
  enum class ReplayEnd { kEnded, kDataPause, kStepLimit, kFileLimit, kStepFailed };
  void StartReplayOnEmptyStack();
  ReplayEnd ReplayToPause(long long stepLimit = 0, int fileLimit = 0);
  void EnterData(Complex value) { Push(value); }
  void StopReplay() { state_.StopReplay(); }
  int DataPausesLeft() const;
  // Whether a replay carries out each step by the reading kept for it (the default) or reads the
  // step again each time it runs; both give the same results.
  void KeepStepReadings(bool keep) { keepStepReadings_ = keep; }
  bool replaying() const { return state_.autoMode(); }

  // Takes the program, the stores and the labels of a save record read elsewhere, as LOAD does.
  void TakeRecord(const SaveRecord& record);

  // The kept session (kept_session.h): OfferKeptSession before Run() names on the title screen a
  // session that the key R there brings back; TellAtTitle adds a line (a session that could not
  // be read). KeepInto gives what a session that ends now leaves to keep.
  void OfferKeptSession(const KeptState* kept) { offered_ = kept; }
  void TellAtTitle(std::string_view line) { titleNote_ = line; }
  // How numbers are shown from now on: on the screen, and in the results of the scripting modes
  // (ENG and SCI, --eng).
  void SetDisplay(DisplayMode display) { state_.SetDisplay(display); }

  // Takes the kept session back at once, as the key R at the title screen does.
  void BringBack(const KeptState& kept);
  bool broughtBack() const { return broughtBack_; }
  void KeepInto(KeptState& kept) const;

  // The file that SAV or LOAD named last, for messages about it: the file name formed, or the
  // text given where it names no file.
  const LineText& lastFileName() const { return lastFileName_; }

  const CalculatorState& state() const { return state_; }
  bool ended() const { return ended_; }

 private:
  friend struct CommandHandlers;     // the rows of the command table (dispatch.cpp)
  friend struct CalculatorTestSeam;  // the in-process tests, which set up stores through mutators

  // Main loop and screen (main_loop.cpp, screen.cpp).
  void ShowTitle();
  bool ReplayHook();  // true when the cycle ends with the replayed step
  void ShowReplayRunning();
  void Redraw();
  // A short line on row 2 of the next main screen only (a confirmation): it holds up nothing.
  void ShowNote(std::string_view note) { note_ = note; }
  void WritePrompt();
  void WriteStoreLine(int store);
  void End();
  bool ReadKeyOrEnd();
  bool ReadPageKey();  // false when the pages are left (Ctrl-C, Esc) or the session ended

  // Line processing and dispatch (dispatch.cpp).
  void ProcessLine(LineOrigin origin);
  bool RecordLine(const LineReading& reading);
  void Carry(LineClass kind, const Command* command, Complex value, std::string_view first,
             std::string_view second);
  const DecodedStep& StepDecoded(int step);  // decoded afresh where its bytes changed
  void DecodeStep(int step);
  bool RunDecodedStep(const DecodedStep& decoded);  // false where it must go through ProcessLine
  void RefuseUnnamedWord();  // SREC and SSAV: no command, and not tried as a label
  // The step recorded for the line taken back, then Refuse.
  void Fail(RefusalKind kind, RefusalReason reason = {});
  // A line refused before anything was recorded or done.
  void Refuse(RefusalKind kind, RefusalReason reason = {});

  // Stack commands (stack_commands.cpp).
  const Complex& X(int k) const { return state_.X(k); }
  RefusalReason NeedsOne() const;  // the word of the line needs one entry, or two
  RefusalReason NeedsTwo() const;
  void Push(Complex value);
  void ApplyBinary(Complex (*op)(Complex, Complex));
  void ApplyUnary(Complex (*op)(Complex));
  void Duplicate();
  void Swap();
  void Drop();
  void SwapWith(std::string_view argument);
  void Undo();
  void CopyToClipboard();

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
  void Finish();

  // Save file (save_load.cpp).
  // True when a SAV or LOAD may go on: always, but in a replay that has used up its file limit
  // (ReplayToPause), which it stops.
  bool WithinFileLimit();
  bool TakeFileName(std::string_view argument, SaveName& name);
  // At the terminal a typed SAV over a file that this session neither loaded nor saved (another
  // file at the name since counts as such) asks first; true when the file may be written.
  bool MayReplace(const SaveName& name);
  void NoteFileOpened(const SaveName& name);
  void ConfirmSaved(const SaveName& name);
  void SweepTemporariesOf(const SaveName& name);
  bool TakeGivenName(std::string_view given, SaveName& name);  // false after a refusal
  void Save(std::string_view argument);
  void Load(std::string_view argument);

  // Help (help_text.cpp).
  void ShowHelp();
  void ShowWords();
  void ShowPages(std::span<const HelpPage> pages);

  bool draws() const { return drawing_ == Drawing::kScreen; }

  Console& console_;
  const Drawing drawing_;
  RefusalListener* listener_ = nullptr;
  CalculatorState state_;
  LineText lastFileName_{};
  bool ended_ = false;
  const KeptState* offered_ = nullptr;
  std::string_view titleNote_;
  bool broughtBack_ = false;
  bool namePrompts_ = true;
  bool replayShownRunning_ = false;  // row 1 says so since the replay last went on
  std::string_view note_;            // ShowNote's line, until the next line is processed
  // The files this session loaded or saved last, as they were then (newest at openedCount_ - 1,
  // modulo the size): a file put at the name since, or changed since, is another file.
  struct OpenedFile {
    std::uint64_t device, inode;
    std::int64_t changedSeconds, changedNanoseconds;
    bool operator==(const OpenedFile&) const = default;
  };
  OpenedFile opened_[16]{};
  int openedCount_ = 0;
  FixedText<32> savedNote_{};  // "SAVED IN NAME.QXF", shown by ShowNote
  SaveName swept_{};           // the name whose stale temporaries SAV removed last
  bool lineTyped_ = false;     // the line being processed was typed, not replayed as a step
  std::string_view word_;      // the word of the line that names what runs (for reasons)
  ReasonText reasonText_{};    // the reason of the last refusal
  bool stepFailed_ = false;    // a replayed step was refused since ReplayToPause began
  bool keepStepReadings_ = true;
  // The SAV and LOAD a replay in ReplayToPause may still carry out (fileLimit), and whether one
  // was stopped for want of them.
  struct FileBudget {
    bool limited = false;
    int left = 0;
    bool spent = false;
  } fileBudget_;
  DecodedStep decoded_[kMaxSteps + 2]{};  // by step number, as the program's steps
};
