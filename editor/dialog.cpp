#include "editor/dialog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "numbers/complex_text.h"
#include "numbers/text_forms.h"

namespace {

constexpr std::string_view kInvalidEntry = "INVALID ENTRY! TRY AGAIN.";
constexpr std::string_view kOutOfRange = "OUT OF RANGE ENTRY! TRY AGAIN.";
constexpr std::string_view kTooLong = "STRING TOO LONG! RE-ENTER.";

std::string_view CutToEntry(std::string_view text) { return text.substr(0, Str35::kCapacity); }

bool IsControl(char c) {
  // Where char is signed, a byte from 0x80 up would be negative and count as below 0x20; as
  // unsigned it is left alone.
  const auto code = static_cast<unsigned char>(c);
  return code < 0x20 || code == 0x7F;
}

}  // namespace

void Dialog::WriteLine(std::string_view text) {
  console_.Write(text);
  console_.Write("\n");
}

void Dialog::WriteStored(std::string_view text) {
  for (const char c : text) {
    const char shown = IsControl(c) ? '?' : c;
    console_.Write(std::string_view(&shown, 1));
  }
}

void Dialog::WritePrompt(std::string_view prompt) {
  console_.Write(CutToEntry(prompt));
  console_.Write("  ");
}

bool Dialog::SessionEnds(ReadStatus status) {
  if (status == ReadStatus::kOk) {
    refusedEnds_ = 0;
    return false;
  }
  if (status == ReadStatus::kEndOfInput && !console_.interactive()) return true;
  if (StopSignalArrived() != 0 || !HasUnwrittenEdits(state_)) return true;
  // A terminal that has gone away answers every read at once; no person presses Ctrl-C or
  // Ctrl-D this often in a row.
  constexpr int kRefusedEndsLimit = 1000;
  if (++refusedEnds_ >= kRefusedEndsLimit) return true;
  if (refusedEnds_ == 1) {
    if (console_.screen().cursorColumn() != 1) WriteLine();
    Write(kUnwrittenHint);
  }
  return false;
}

bool Dialog::ReadEntry(Str35& entry) {
  TypedLine line;
  for (;;) {
    const ReadStatus status = console_.ReadLine(Str35::kCapacity, line);
    if (SessionEnds(status)) return false;
    if (status == ReadStatus::kOk) break;
  }
  entry.Assign(line.view());
  return true;
}

bool Dialog::ReadAnyKey(int& key) {
  for (;;) {
    const ReadStatus status = console_.ReadKey(key);
    if (SessionEnds(status)) return false;
    if (status == ReadStatus::kOk) return true;
  }
}

bool Dialog::ReadBoundedInteger(std::string_view prompt, std::int16_t low, std::int16_t high,
                                std::int16_t& number) {
  WritePrompt(prompt);
  Str35 entry;
  for (;;) {
    if (!ReadEntry(entry)) return false;
    // A magnitude beyond 32 bits is out of any 16-bit range too.
    const IntegerParse parsed = ParseInteger(entry.view());
    if (parsed.fault == IntegerFault::kSyntax) {
      WriteLine(kInvalidEntry);
    } else if (parsed.fault == IntegerFault::kLimit || parsed.value < low || parsed.value > high) {
      WriteLine(kOutOfRange);
    } else {
      // low and high are 16-bit, so a number that passed the range test survives the cast; 70000
      // would have wrapped to 4464.
      number = static_cast<std::int16_t>(parsed.value);
      return true;
    }
  }
}

bool Dialog::ReadChoiceKey(std::string_view keySet, char& key) {
  console_.Write("TOUCH YOUR SELECTION  ");
  int code = 0;
  for (;;) {
    if (!ReadAnyKey(code)) return false;
    // Codes outside one byte are dropped before the cast, which would turn 321 into 'A' (65).
    if (code < 0 || code > 255) continue;
    const char c = static_cast<char>(code);
    if (keySet.find(c) != std::string_view::npos) {
      key = c;
      WriteLine(std::string_view(&key, 1));
      return true;
    }
  }
}

bool Dialog::ReadLimitedText(std::string_view prompt, int maxLength, Str35& text) {
  WritePrompt(prompt);
  for (;;) {
    // The entry is read straight into text, so after a false answer text may hold the last refused
    // entry.
    if (!ReadEntry(text)) return false;
    if (text.length <= maxLength) return true;
    WriteLine(kTooLong);
  }
}

bool Dialog::WaitForAnyKey() {
  WriteLine("PRESS ANY KEY TO CONTINUE");
  int key = 0;
  return ReadAnyKey(key);
}

bool Dialog::EditTextValue(Str12& text, int maxLength, bool* replaced) {
  if (replaced != nullptr) *replaced = false;
  console_.Write("OLD VALUE = \"");
  WriteStored(text.view());
  console_.Write("\" ENTER NEW VALUE   ");
  // Str35 is wider than the Str12 being edited, so an entry that is too long is seen and refused
  // instead of cut, and the old text stays until one is accepted.
  Str35 entry;
  for (;;) {
    if (!ReadEntry(entry)) return false;
    if (entry.empty()) return true;
    if (entry.length <= maxLength) {
      text.Assign(entry.view());
      if (replaced != nullptr) *replaced = true;
      return true;
    }
    WriteLine(kTooLong);
  }
}

bool Dialog::EditComplexValue(Complex& value) {
  console_.Write("OLD VALUE = ");
  console_.Write(FormatReal(value.re).view());
  console_.Write(" ");
  WriteLine(FormatReal(value.im).view());
  console_.Write(" ENTER NEW VALUE   ");
  Str35 entry;
  for (;;) {
    if (!ReadEntry(entry)) return false;
    if (entry.empty()) return true;
    if (ReadStoreValue(entry.view(), value)) return true;
    WriteLine(kInvalidEntry);
  }
}

bool ReadStoreValue(std::string_view text, Complex& value, bool tabsSeparate) {
  PairRules rules;
  rules.tabsSeparate = tabsSeparate;
  const ComplexParse parsed = ParseComplex(text, rules);
  if (parsed.errorPosition != 0) return false;
  value = parsed.value;
  return true;
}

Str12 UpperCaseText(std::string_view text) {
  Str12 result = MakeStr12(text);
  result.UpperCase();
  return result;
}

int WhyNotWritable(const SaveName& name) {
  const int fd = open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  close(fd);
  return 0;
}
