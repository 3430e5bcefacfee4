#include "editor/save_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editor/dialog.h"

namespace {

// The lines begin with "#", so the reader skips them and written text can be read back unchanged.
constexpr std::string_view kHeading =
    "# A quirnel3 save file as text: plovan3 --import TEXT NAME writes it as NAME.QXF.\n"
    "# step \"TEXT\": a program step, in order; \\\" \\\\ and \\xHH stand for \", \\ and any other "
    "byte.\n"
    "# store N \"LABEL\" RE IM: stores 0 to 9; store N RE IM: numbered stores 10 to 50.\n";

constexpr std::string_view kBlanks = " \t";

// The program's steps: slot 1 up to the first that is exactly the end step, at most 100.
int ProgramLength(const StepList& steps) {
  // The bound is tested before the slot: an end step in slot 1 gives 0, and 100 steps without one
  // give 100 with slot 101 not looked at.
  int count = 0;
  while (count < kMaxSteps && !(steps.steps[count + 1] == kEndStep)) ++count;
  return count;
}

class TextWriter {
 public:
  explicit TextWriter(SaveText& text) : text_(text) { text_.length = 0; }
  // Appends what still fits and drops the rest. The length stays within the capacity, so the
  // subtraction cannot wrap.
  void Put(std::string_view piece) {
    const std::size_t room = SaveText::kCapacity - text_.length;
    const std::size_t kept = piece.size() < room ? piece.size() : room;
    std::memcpy(text_.chars + text_.length, piece.data(), kept);
    text_.length += kept;
  }
  void PutQuoted(std::string_view bytes) {
    Put("\"");
    for (const char c : bytes) {
      if (c == '"' || c == '\\') {
        const char escaped[2] = {'\\', c};
        Put(std::string_view(escaped, 2));
      } else if (c >= ' ' && c <= '~') {
        Put(std::string_view(&c, 1));
      } else {
        // Backslash, x, two digits and the closing zero. The cast keeps a byte from 0x80 up from
        // being sign-extended: 0xE4 gives \xE4.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
        Put(escaped);
      }
    }
    Put("\"");
  }
  void PutValue(Complex value) {
    Put(FormatRealExact(value.re).view());
    Put(" ");
    Put(FormatRealExact(value.im).view());
  }
  void PutStoreNumber(int k) {
    Put("store ");
    Put(FormatInteger(k, 0).view());
    Put(" ");
  }

 private:
  SaveText& text_;
};

// The comment line that counts the data-entry steps ("@") of the program: how many data lines
// quirnel3 --run takes for each replay.
struct PausesText {
  char chars[96];
  int length;
  std::string_view view() const {
    return std::string_view(chars, static_cast<std::size_t>(length));
  }
};

PausesText PausesLine(const StepList& steps, int count) {
  int pauses = 0;
  for (int s = 1; s <= count; ++s) {
    if (steps.steps[s].length > 0 && steps.steps[s].chars[0] == '@') ++pauses;
  }
  PausesText line{};
  if (pauses == 0) {
    line.length = std::snprintf(line.chars, sizeof line.chars,
                                "# No data pause: quirnel3 --run replays the program once.\n");
  } else {
    line.length =
        std::snprintf(line.chars, sizeof line.chars,
                      "# %d data pause%s: quirnel3 --run takes %d data line%s for each replay.\n",
                      pauses, pauses == 1 ? "" : "s", pauses, pauses == 1 ? "" : "s");
  }
  return line;
}

// The first byte of a part decides, whatever the others hold. A numbered store that is zero in
// this sense gets no line and reads back as zero bytes.
bool IsZero(Complex value) { return value.re.bytes[0] == 0 && value.im.bytes[0] == 0; }

}  // namespace

void WriteSaveText(const SaveRecord& record, SaveText& text) {
  StepList steps{};
  StoreBank bank{};
  CopyIn(record, steps, bank);
  TextWriter out(text);
  out.Put(kHeading);
  const int count = ProgramLength(steps);
  out.Put(PausesLine(steps, count).view());
  out.Put("\n");
  for (int s = 1; s <= count; ++s) {
    out.Put("step ");
    out.PutQuoted(steps.steps[s].view());
    out.Put("\n");
  }
  out.Put("\n");
  for (int k = 0; k < kLabelCount; ++k) {
    out.PutStoreNumber(k);
    out.PutQuoted(bank.labels[k].view());
    out.Put(" ");
    out.PutValue(bank.stores[k]);
    out.Put("\n");
  }
  for (int k = kLabelCount; k < kStoreCount; ++k) {
    if (IsZero(bank.stores[k])) continue;
    out.PutStoreNumber(k);
    out.PutValue(bank.stores[k]);
    out.Put("\n");
  }
}

namespace {

// Reads the lines of a text one by one, keeping what the lines before have given.
class TextReader {
 public:
  explicit TextReader(SaveRecord& record) : record_(record) {
    std::memset(&record_, 0, sizeof record_);
  }

  // False with fault_ filled for a line that is wrong.
  bool ReadLine(std::string_view line);
  // Puts the end step after the steps (unless there are 100) and the stores into the record.
  void Finish();
  const char* why() const { return why_; }

 private:
  // Returns false so that a caller can report and leave in one statement. The format may use the
  // number at most once, as %d.
  bool Fail(const char* format, int number = 0) {
    std::snprintf(why_, sizeof why_, format, number);
    return false;
  }
  bool ReadStep(std::string_view rest);
  bool ReadStore(std::string_view rest);
  // A quoted text at the start of rest into text; rest then holds what follows it.
  bool ReadQuoted(std::string_view& rest, Str12& text, const char* what);

  SaveRecord& record_;
  StepList steps_{};
  StoreBank bank_{};
  // Also the slot of the last step read, since steps start at slot 1.
  int stepCount_ = 0;
  bool listed_[kStoreCount] = {};
  char why_[sizeof(TextFault::why)] = {};
};

// The test for npos must come first: substr would throw on a text of blanks alone.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// On success rest is moved past the closing quote and its blanks; on a fault text and rest stay as
// they were. The argument what only selects the wording of messages.
bool TextReader::ReadQuoted(std::string_view& rest, Str12& text, const char* what) {
  if (rest.empty() || rest[0] != '"') {
    return Fail(std::strcmp(what, "step") == 0 ? "a step is a text in double quotes: step \"DUP \""
                                               : "a label is a text in double quotes");
  }
  char bytes[Str12::kCapacity];
  int length = 0;
  std::size_t at = 1;
  // An escape advances to its own last character and the loop steps past it: \x41 gives 4 * 16 + 1
  // = 65, moving on by 3 and then 1.
  for (;; ++at) {
    if (at >= rest.size()) return Fail("the closing double quote is missing");
    char c = rest[at];
    if (c == '"') break;
    if (c == '\\') {
      const char next = at + 1 < rest.size() ? rest[at + 1] : '\0';
      if (next == '"' || next == '\\') {
        c = next;
        at += 1;
      } else if (next == 'x' && at + 3 < rest.size() && HexValue(rest[at + 2]) >= 0 &&
                 HexValue(rest[at + 3]) >= 0) {
        c = static_cast<char>(HexValue(rest[at + 2]) * 16 + HexValue(rest[at + 3]));
        at += 3;
      } else {
        return Fail("unknown escape: write \\\\, \\\" or \\x and two hexadecimal digits");
      }
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      // Bytes from 0x80 up are accepted unescaped.
      return Fail("a control character in quotes must be written \\xHH");
    }
    // Tested before storing, so a closing quote after 12 bytes is fine and a 13th byte is a fault.
    // An escape counts as one byte.
    if (length == Str12::kCapacity) {
      return Fail(std::strcmp(what, "step") == 0 ? "a step holds at most 12 characters"
                                                 : "a label holds at most 12 characters");
    }
    bytes[length++] = c;
  }
  text = MakeStr12(std::string_view(bytes, static_cast<std::size_t>(length)));
  rest = Trimmed(rest.substr(at + 1));
  return true;
}

bool TextReader::ReadStep(std::string_view rest) {
  if (stepCount_ == kMaxSteps) return Fail("a program holds at most 100 steps");
  Str12 step{};
  if (!ReadQuoted(rest, step, "step")) return false;
  if (!rest.empty()) return Fail("nothing may follow the closing double quote of a step");
  // Taken as a step, it would end the program early when the record is written as text again.
  if (step == kEndStep) {
    return Fail("\"! \" is the end step, not a step: the program ends after its last step line");
  }
  steps_.steps[++stepCount_] = step;
  return true;
}

bool TextReader::ReadStore(std::string_view rest) {
  // At most three digits are taken, so the number cannot overflow. "012" is store 12, while "0012"
  // fails because a digit, not a blank, follows the third.
  std::size_t digits = 0;
  while (digits < rest.size() && digits < 3 && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == 0) return Fail("a store number 0 to 50 must follow \"store\"");
  int k = 0;
  for (std::size_t i = 0; i < digits; ++i) k = k * 10 + (rest[i] - '0');
  if (k >= kStoreCount ||
      (digits < rest.size() && kBlanks.find(rest[digits]) == std::string_view::npos)) {
    return Fail("a store number 0 to 50 must follow \"store\"");
  }
  if (listed_[k]) return Fail("store %d is listed twice", k);
  listed_[k] = true;
  rest = Trimmed(rest.substr(digits));
  // The label is optional for stores 0 to 9 and stays empty when left out.
  if (!rest.empty() && rest[0] == '"') {
    if (k >= kLabelCount)
      return Fail("store %d is a numbered store: only stores 0 to 9 have labels", k);
    if (!ReadQuoted(rest, bank_.labels[k], "label")) return false;
  }
  if (!ReadStoreValue(rest, bank_.stores[k], true)) {
    return Fail("store %d: the value is not one number or two (RE IM)", k);
  }
  return true;
}

bool TextReader::ReadLine(std::string_view line) {
  // Lets lines that end in CR LF be read too.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  line = Trimmed(line);
  if (line.empty() || line[0] == '#') return true;
  // A line without blanks is one word with an empty rest. The keyword needs a blank after it:
  // step"DUP" is refused as an unknown line.
  const std::size_t end = std::min(line.find_first_of(kBlanks), line.size());
  const std::string_view word = line.substr(0, end);
  const std::string_view rest = Trimmed(line.substr(end));
  if (word == "step") return ReadStep(rest);
  if (word == "store") return ReadStore(rest);
  return Fail("a line is a step, a store, a # comment or blank");
}

// Must run once, after the last line. CopyOut comes before the zero pass, which works on the bytes
// it has placed in the record.
void TextReader::Finish() {
  if (stepCount_ < kMaxSteps) steps_.steps[stepCount_ + 1] = MakeStr12(kEndStep);
  CopyOut(steps_, bank_, record_);
  // A zero is six zero bytes, as the arithmetic makes it.
  for (int k = 0; k < kStoreCount; ++k) {
    for (int part = 0; part < 2; ++part) {
      // The two parts lie six bytes apart and are tested separately, so a value with one zero part
      // keeps the other.
      std::uint8_t* image = record_.bytes + StoreSlotOffset(k) + 6 * part;
      if (image[0] == 0) std::memset(image, 0, 6);
    }
  }
}

}  // namespace

TextFault ReadSaveText(std::string_view text, SaveRecord& record) {
  TextReader reader(record);
  TextFault fault{};
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    // A last line without a newline ends at the text's end. Blank and comment lines count in the
    // numbering, and an empty text gives a record with just the end step.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    ++number;
    if (!reader.ReadLine(text.substr(at, end - at))) {
      fault.line = number;
      std::snprintf(fault.why, sizeof fault.why, "%s", reader.why());
      return fault;
    }
    at = end + 1;
  }
  reader.Finish();
  return fault;
}
