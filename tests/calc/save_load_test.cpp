// SAV and LOAD through real files in a scratch folder: the byte layout of the record, the name
// rules, the bytes of no meaning kept through a load and a save, and the failures.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "calc_session.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using Steps = std::vector<std::string>;

constexpr int kRecord = 2042;
int StepAt(int s) { return 13 * (s - 1); }
int StoreAt(int k) { return 1300 + 12 * k; }
int LabelAt(int k) { return 1912 + 13 * k; }

class SaveLoad : public CalcSession {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) /
              ("calc_save_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    home_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(home_);
    fs::remove_all(folder_);
  }

  static Bytes ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void WriteBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  static void PutText(Bytes& bytes, int offset, std::string_view text) {
    bytes[offset] = static_cast<unsigned char>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
      bytes[offset + 1 + i] = static_cast<unsigned char>(text[i]);
  }
  static void PutReal(Bytes& bytes, int offset, Real48 value) {
    for (int i = 0; i < 6; ++i) bytes[offset + i] = value.bytes[i];
  }
  static std::string TextAt(const Bytes& bytes, int offset) {
    return std::string(reinterpret_cast<const char*>(&bytes[offset + 1]), bytes[offset]);
  }

  // A record whose every byte of no meaning holds a pattern of its own: the program "ONE ",
  // "@ ", "+ " with its end step, store 0 = 2+0i under "POLAR", store 9 = -1+0.5i under "nine",
  // store 50 = 10+0i, and a label slot with the length byte 200.
  static Bytes PatternRecord() {
    Bytes bytes(kRecord);
    for (int i = 0; i < kRecord; ++i) bytes[i] = static_cast<unsigned char>(0x40 + i % 61);
    PutText(bytes, StepAt(1), "ONE ");
    PutText(bytes, StepAt(2), "@ ");
    PutText(bytes, StepAt(3), "+ ");
    PutText(bytes, StepAt(4), "! ");
    for (int k = 0; k < 51; ++k) {
      PutReal(bytes, StoreAt(k), kRealZero);
      PutReal(bytes, StoreAt(k) + 6, kRealZero);
    }
    PutReal(bytes, StoreAt(0), kRealTwo);
    PutReal(bytes, StoreAt(9), RealNeg(kRealOne));
    PutReal(bytes, StoreAt(9) + 6, ParseReal("0.5").value);
    PutReal(bytes, StoreAt(50), ParseReal("10").value);
    for (int k = 0; k < 10; ++k) bytes[LabelAt(k)] = 0;
    PutText(bytes, LabelAt(0), "POLAR");
    PutText(bytes, LabelAt(9), "nine");
    bytes[LabelAt(3)] = 200;
    return bytes;
  }

 private:
  fs::path folder_;
  fs::path home_;
};

TEST_F(SaveLoad, SavWritesTheRecordByteByByte) {
  Type({"MEM", "1 2", "STO A", "DUP", "!", "3 4", "STO 50", "-7 0", "STO 10", "SAV PROG"});
  ASSERT_TRUE(fs::exists("PROG.QXF"));
  const Bytes bytes = ReadBytes("PROG.QXF");
  ASSERT_EQ(bytes.size(), 2042u);
  EXPECT_EQ(TextAt(bytes, StepAt(1)), "@ ");
  EXPECT_EQ(TextAt(bytes, StepAt(2)), "STO A ");
  EXPECT_EQ(TextAt(bytes, StepAt(3)), "DUP ");
  EXPECT_EQ(TextAt(bytes, StepAt(4)), "! ");
  const unsigned char one[] = {0x81, 0, 0, 0, 0, 0}, two[] = {0x82, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(one, one + 6, &bytes[StoreAt(0)]));
  EXPECT_TRUE(std::equal(two, two + 6, &bytes[StoreAt(0) + 6]));
  const unsigned char minusSeven[] = {0x83, 0, 0, 0, 0, 0xE0};
  EXPECT_TRUE(std::equal(minusSeven, minusSeven + 6, &bytes[StoreAt(10)]));
  const unsigned char three[] = {0x82, 0, 0, 0, 0, 0x40}, four[] = {0x83, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(three, three + 6, &bytes[StoreAt(50)]));
  EXPECT_TRUE(std::equal(four, four + 6, &bytes[StoreAt(50) + 6]));
  EXPECT_EQ(TextAt(bytes, LabelAt(0)), "A");
  // The record image starts as zero bytes: what no text covers is zero.
  EXPECT_EQ(bytes[StepAt(4) + 3], 0);
  EXPECT_EQ(bytes[StepAt(100)], 0);
  EXPECT_EQ(bytes[LabelAt(9)], 0);
  EXPECT_TRUE(Refusals().empty());
}

TEST_F(SaveLoad, LoadBringsBackProgramStoresAndLabelsAndLeavesTheStack) {
  Type({"MEM", "1 2", "STO A", "!", "5 5", "STO 33", "SAV PROG"});
  const KeptFields saved = calc.state().kept();
  Type({"ADEL", "0 0", "STO 33", "MEM", "ONE", "ONE", "!", "7 7"});
  const OperandStack stack = calc.state().stack();
  Type({"LOAD PROG"});
  // The name of the file read stands under the line.
  EXPECT_EQ(console.RowText(2), "PROG.QXF");
  EXPECT_EQ(std::memcmp(&calc.state().bank(), &saved.bank, sizeof saved.bank), 0);
  EXPECT_EQ(Program(), (Steps{"@ ", "STO A ", "! "}));
  EXPECT_EQ(std::memcmp(&calc.state().stack(), &stack, sizeof stack), 0);
  EXPECT_TRUE(Refusals().empty());
}

TEST_F(SaveLoad, BytesOfNoMeaningPassThroughALoadAndASave) {
  const Bytes original = PatternRecord();
  WriteBytes("PAT.QXF", original);
  Type({"LOAD PAT", "SAV COPY"});
  // The length byte 200 reads as 12 and is written back as such; every other byte is the same.
  EXPECT_EQ(Label(3), std::string(reinterpret_cast<const char*>(&original[LabelAt(3) + 1]), 12));
  Bytes expected = original;
  expected[LabelAt(3)] = 12;
  EXPECT_EQ(ReadBytes("COPY.QXF"), expected);

  // A shorter program over it: the slots behind the new end step and the bytes past each new
  // text keep what the file held.
  Type({"MEM", "CLS", "!", "SAV SHORT"});
  const Bytes shorter = ReadBytes("SHORT.QXF");
  ASSERT_EQ(shorter.size(), 2042u);
  EXPECT_EQ(TextAt(shorter, StepAt(1)), "CLS ");
  EXPECT_EQ(TextAt(shorter, StepAt(2)), "! ");
  PutText(expected, StepAt(1), "CLS ");
  PutText(expected, StepAt(2), "! ");
  for (int k = 0; k < 10; ++k) {  // CLS cleared the labeled stores
    PutReal(expected, StoreAt(k), kRealZero);
    PutReal(expected, StoreAt(k) + 6, kRealZero);
  }
  EXPECT_EQ(shorter, expected);
}

TEST_F(SaveLoad, LoadedStoresShowAsTheirLabelsSay) {
  WriteBytes("PAT.QXF", PatternRecord());
  Type({"LOAD PAT"});
  const auto rows = MainScreen();
  EXPECT_EQ(rows[22], " 2.0000000000E+00 0.0000000000E+00     POLAR");
  EXPECT_EQ(rows[23], Pair("-1", ".5") + "     nine");
}

// A longer file is no record as either program writes it, and a SAV would cut its tail: it is
// refused, and stays as it is.
TEST_F(SaveLoad, ALongerFileIsRefusedWhole) {
  Bytes bytes = PatternRecord();
  bytes.resize(kSaveRecordSize + 1, 0xEE);
  WriteBytes("BIG.QXF", bytes);
  Type({"LOAD BIG"});
  EXPECT_EQ(console.RowText(1), "!! FILE LONGER THAN 2042 BYTES !!");
  EXPECT_EQ(Refusals(), Messages{"!! FILE LONGER THAN 2042 BYTES !!"});
  EXPECT_NE(Step(1), "ONE ");
  EXPECT_EQ(ReadBytes("BIG.QXF"), bytes);
}

TEST_F(SaveLoad, FailuresReplaceNothing) {
  Bytes shortFile = PatternRecord();
  shortFile.resize(2041);
  WriteBytes("SHORT.QXF", shortFile);
  fs::create_directory("DIR.QXF");
  Type({"1 1", "STO A", "MEM", "ONE"});
  const KeptFields before = calc.state().kept();
  Type({"LOAD SHORT"});
  EXPECT_EQ(console.RowText(1), "!! FILE ERROR !!");
  Type({"LOAD DIR"});
  EXPECT_EQ(console.RowText(1), "!! FILE ERROR !!");
  Type({"LOAD NONE"});
  EXPECT_EQ(console.RowText(1), "!! FILE NOT FOUND !!");
  Type({"SAV DIR"});  // a folder of that name stands in the way
  EXPECT_EQ(console.RowText(1), "!! FILE ERROR !!");
  EXPECT_EQ(Refusals(), (Messages{kFileError, kFileError, kFileNotFound, kFileError}));
  const KeptFields& after = calc.state().kept();
  EXPECT_EQ(std::memcmp(&after.stack, &before.stack, sizeof before.stack), 0);
  EXPECT_EQ(std::memcmp(&after.bank, &before.bank, sizeof before.bank), 0);
  EXPECT_EQ(after.stepCounter, before.stepCounter);  // each failed line was taken back
  EXPECT_EQ(Step(1), "ONE ");
  EXPECT_TRUE(fs::is_directory("DIR.QXF"));
}

struct NameCase {
  std::string given;
  std::string file;
};

TEST_F(SaveLoad, NamesGetTheExtensionCutToTwelveCharacters) {
  const NameCase cases[] = {{"SAV ABCDEFGH", "ABCDEFGH.QXF"},
                            {"sav abcdefghij", "ABCDEFGHIJ.Q"},
                            {"SAV ABCDEFGHIJKLMNO", "ABCDEFGHIJKL"},
                            {"SAV  LEAD", " LEAD.QXF"}};
  for (const NameCase& c : cases) {
    Type({c.given});
    EXPECT_TRUE(fs::exists(c.file)) << c.given;
    EXPECT_EQ(fs::file_size(c.file), 2042u) << c.given;
  }
}

TEST_F(SaveLoad, WithoutANameBothAskForOneAndKeepItsCase) {
  std::vector<std::string> asked;
  OnEachRead([&](const TestConsole& c) { asked.push_back(c.RowText(1)); });
  Type({"SAV", "Mixed"});
  EXPECT_EQ(asked[1], "ENTER FILE NAME (PROGRAM WILL PROVIDE .QXF EXTENSION)");
  EXPECT_TRUE(fs::exists("Mixed.QXF"));
  Type({"LOAD", "Mixed"});
  EXPECT_EQ(console.RowText(1), "ENTER FILE NAME (PROGRAM WILL PROVIDE .QXF EXTENSION)Mixed");
  EXPECT_EQ(console.RowText(2), "Mixed.QXF");
  EXPECT_TRUE(Refusals().empty());
}

// An empty name, Ctrl-C or Esc at the name prompt save and load nothing: the calculator goes on,
// and while memorizing the line is not recorded.
TEST_F(SaveLoad, AnEmptyNameOrAnInterruptAtThePromptCancels) {
  Type({"1 1", "MEM", "SAV", ""});
  console.Line("LOAD").Interrupt().Line("2 2").Line("!");
  RunQueued();
  EXPECT_FALSE(calc.ended());
  EXPECT_FALSE(fs::exists(".QXF"));
  EXPECT_EQ(Program(), (std::vector<std::string>{"@ ", "! "}));
  EXPECT_EQ(Stack(), (std::vector<std::string>{Pair("2", "2"), Pair("1", "1")}));
  EXPECT_TRUE(Refusals().empty());
}

TEST_F(SaveLoad, SavWhileMemorizingKeepsTheOlderStepsBehindIt) {
  CalculatorState& s = WritableState(calc);
  const char* old[] = {"PI ", "PI ", "PI ", "PI ", "I ", "ONE ", "! "};
  for (int i = 0; i < 7; ++i) s.SetStep(i + 1, old[i]);
  Type({"MEM", "CLR", "CLR", "CLR", "SAV REC"});
  const Bytes bytes = ReadBytes("REC.QXF");
  EXPECT_EQ(TextAt(bytes, StepAt(1)), "CLR ");
  EXPECT_EQ(TextAt(bytes, StepAt(4)), "SAV REC ");
  EXPECT_EQ(TextAt(bytes, StepAt(5)), "I ");
  EXPECT_EQ(TextAt(bytes, StepAt(6)), "ONE ");
  EXPECT_EQ(TextAt(bytes, StepAt(7)), "! ");
}

TEST_F(SaveLoad, LoadInAReplayGoesOnWithTheNextStepOfTheNewProgram) {
  Bytes bytes = PatternRecord();
  PutText(bytes, StepAt(1), "CLR ");
  PutText(bytes, StepAt(2), "PI ");
  PutText(bytes, StepAt(3), "! ");
  WriteBytes("NEXT.QXF", bytes);
  WritableState(calc).SetStep(1, "LOAD NEXT");
  WritableState(calc).SetStep(2, "ONE ");
  WritableState(calc).SetStep(3, "! ");
  Type({"RPT"});
  EXPECT_EQ(Stack(), std::vector<std::string>{" 3.1415926536E+00 0.0000000000E+00"});
  EXPECT_TRUE(Refusals().empty());
}

}  // namespace
