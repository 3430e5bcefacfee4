// What the editor's tests share: a scripted console, a state with its dialog, a scratch folder
// as the working directory, and save files built byte by byte.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../savefile/test_names.h"
#include "console/test_console.h"
#include "editor/dialog.h"
#include "editor/editor_state.h"
#include "numbers/text_forms.h"

// A console that a person types at, as a terminal is: its interrupts and ends of input may be
// refused. Once its script is used up it ends the input for good, so that a test cannot hang.
class TerminalLikeConsole : public TestConsole {
 public:
  bool interactive() const override { return !scriptEmpty(); }
};

// Runs each test in a fresh scratch folder, so that save files are plain names as users give them.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/editor_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

// A record image built slot by slot at the offsets of the save file.
class RecordBuilder {
 public:
  // Every byte starts as a pattern of its offset, so that bytes of no meaning are recognisable.
  RecordBuilder() {
    for (int i = 0; i < kSaveRecordSize; ++i)
      record_.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  // Every byte zero, as a record made from a text has every byte of no meaning.
  RecordBuilder& Zeroed() {
    std::fill(std::begin(record_.bytes), std::end(record_.bytes), 0);
    return *this;
  }
  RecordBuilder& Step(int s, std::string_view text) { return Text(StepSlotOffset(s), text); }
  RecordBuilder& Label(int k, std::string_view text) { return Text(LabelSlotOffset(k), text); }
  RecordBuilder& Store(int k, Complex value) {
    StoreReal48(value.re, record_.bytes + StoreSlotOffset(k));
    StoreReal48(value.im, record_.bytes + StoreSlotOffset(k) + 6);
    return *this;
  }
  // Every label empty (the bytes behind each length byte keep the pattern).
  RecordBuilder& EmptyLabels() {
    for (int k = 0; k < kLabelCount; ++k) Label(k, "");
    return *this;
  }
  // Steps 1..texts.size() and the end step after them.
  RecordBuilder& Program(const std::vector<std::string>& texts) {
    int s = 1;
    for (const std::string& text : texts) Step(s++, text);
    return Step(s, "! ");
  }
  // Every store 0+0i and every label empty.
  RecordBuilder& EmptyStores() {
    for (int k = 0; k < kStoreCount; ++k) Store(k, kComplexZero);
    return EmptyLabels();
  }
  const SaveRecord& record() const { return record_; }
  std::vector<std::uint8_t> bytes() const {
    return std::vector<std::uint8_t>(record_.bytes, record_.bytes + kSaveRecordSize);
  }
  void WriteTo(const std::string& path, std::size_t extraBytes = 0) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(record_.bytes), kSaveRecordSize);
    for (std::size_t i = 0; i < extraBytes; ++i) out.put('x');
  }

 private:
  RecordBuilder& Text(int offset, std::string_view text) {
    record_.bytes[offset] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
      record_.bytes[offset + 1 + i] = static_cast<std::uint8_t>(text[i]);
    return *this;
  }
  SaveRecord record_;
};

inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

// The offsets at which two byte images differ, for a readable failure.
inline std::vector<int> DifferingOffsets(const std::vector<std::uint8_t>& a,
                                         const std::vector<std::uint8_t>& b) {
  std::vector<int> offsets;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) offsets.push_back(static_cast<int>(i));
  }
  return offsets;
}

#define EXPECT_SAME_BYTES(actual, expected)                                      \
  do {                                                                           \
    const auto actualBytes = (actual);                                           \
    const auto expectedBytes = (expected);                                       \
    EXPECT_EQ(actualBytes.size(), expectedBytes.size());                         \
    EXPECT_EQ(DifferingOffsets(actualBytes, expectedBytes), std::vector<int>{}); \
  } while (false)

inline Real48 R(const char* text) {
  const RealParse parsed = ParseReal(text);
  EXPECT_EQ(parsed.errorPosition, 0) << text;
  return parsed.value;
}

inline Complex C(const char* re, const char* im) { return Complex{R(re), R(im)}; }

// The screens a test console showed: the rows at every read, in order.
class ScreenLog {
 public:
  explicit ScreenLog(TestConsole& console) {
    console.OnRead([this](const TestConsole& c) { screens_.push_back(c.Rows()); });
  }
  const std::vector<std::string>& at(std::size_t read) const { return screens_.at(read); }
  std::size_t size() const { return screens_.size(); }
  // The screen at the first read whose row `row` (1-based) equals text, or null.
  const std::vector<std::string>* Find(int row, const std::string& text) const {
    for (const auto& screen : screens_) {
      if (screen[row - 1] == text) return &screen;
    }
    return nullptr;
  }

 private:
  std::vector<std::vector<std::string>> screens_;
};

// A row as the screen shows it: without trailing blanks.
inline std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The rows 1..n of a screen, for comparing a whole screen top down.
inline std::vector<std::string> Top(const std::vector<std::string>& screen, std::size_t n) {
  return std::vector<std::string>(screen.begin(), screen.begin() + static_cast<long>(n));
}

// A state with a dialog over a test console, for calling one screen directly.
struct ScreenFixture : ScratchFolder {
  TestConsole console;
  EditorState state{};
  Dialog dialog{console, state};

  void LoadSteps(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      state.workSteps.steps[i + 1] = MakeStr12(texts[i]);
    state.workSteps.steps[texts.size() + 1] = MakeStr12("! ");
    state.stepCount = static_cast<std::int16_t>(texts.size() + 1);
    state.fileName = TestName("PROG");
  }
  std::vector<std::string> Steps() const {
    std::vector<std::string> texts;
    for (int s = 1; s <= state.stepCount; ++s) texts.emplace_back(state.workSteps.steps[s].view());
    return texts;
  }
};
