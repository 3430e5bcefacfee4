// The stack commands and the glue of the arithmetic.
#include "calc_session.h"

namespace {

using StackCommands = CalcSession;
using Rows = std::vector<std::string>;

TEST_F(StackCommands, NumberEntryIsOneOrTwoNumbers) {
  Type({"3 4", "3", "1  2", "1   2", " 5", "-5 -.5", "1e$A"});
  EXPECT_EQ(Stack(), (Rows{Pair("1E10"), Pair("-5", "-.5"), Pair("5"), Pair("1", "2"),
                           Pair("1", "2"), Pair("3"), Pair("3", "4")}));
  EXPECT_TRUE(Refusals().empty());
}

// Whatever else follows a number is refused whole, while memorizing too, where its "@ " step is
// taken back.
TEST_F(StackCommands, AnEntryThatIsNoNumberPairIsRefused) {
  Type({"MEM", "1 1", "3 4i", "3 - 4", "3 4 +", "3 X", "2 1E", "!"});
  EXPECT_EQ(Stack(), (Rows{Pair("1", "1")}));
  EXPECT_EQ(Refusals(), Messages(5, kNotNumberPair));
  EXPECT_EQ(Program(), (Rows{"@ ", "! "}));
}

// A step of a file keeps the reading it has always had: the first numbers, the rest passed over.
TEST_F(StackCommands, AStoredStepKeepsItsLenientReading) {
  WritableState(calc).SetStep(1, "3 X");
  WritableState(calc).SetStep(2, "3 4 5");
  WritableState(calc).SetStep(3, "! ");
  Type({"RPT"});
  EXPECT_EQ(Stack(), (Rows{Pair("3", "4"), Pair("3")}));
  EXPECT_TRUE(Refusals().empty());
}

TEST_F(StackCommands, TwoOperandCommandsTakeX2FirstAndDropOneEntry) {
  Type({"9 0", "5 0", "2 0", "-"});
  EXPECT_EQ(Stack(), (Rows{Pair("3"), Pair("9")}));
  Type({"/"});
  EXPECT_EQ(Stack(), (Rows{Pair("3")}));
  Type({"1 2", "3 4", "*", "0 1", "+"});
  EXPECT_EQ(Stack(), (Rows{Pair("-5", "11"), Pair("3")}));
  EXPECT_TRUE(Refusals().empty());
}

// Division by an exactly zero divisor is the arithmetic fault: the stack stays, in a replay too.
TEST_F(StackCommands, DivisionByZeroIsAnArithmeticFault) {
  Type({"3 4", "0 0", "/", "1/"});
  EXPECT_EQ(Stack(), (Rows{Pair("0"), Pair("3", "4")}));
  EXPECT_EQ(Refusals(), Messages(2, kArithmeticError));
  Type({"MEM", "/", "!", "RPT"});  // "/" faults while memorizing: nothing is recorded
  EXPECT_EQ(Program(), (Rows{"! "}));
  WritableState(calc).SetStep(1, "/ ");
  WritableState(calc).SetStep(2, "! ");
  Type({"RPT"});
  EXPECT_EQ(Stack(), (Rows{Pair("0"), Pair("3", "4")}));
  EXPECT_EQ(Refusals(), Messages(4, kArithmeticError));
}

TEST_F(StackCommands, SwapDupClrAclr) {
  Type({"1 2", "3 4", "SWAP"});
  EXPECT_EQ(Stack(), (Rows{Pair("1", "2"), Pair("3", "4")}));
  Type({"swap", "DUP"});
  EXPECT_EQ(Stack(), (Rows{Pair("3", "4"), Pair("3", "4"), Pair("1", "2")}));
  Type({"CLR"});
  EXPECT_EQ(Stack(), (Rows{Pair("3", "4"), Pair("1", "2")}));
  Type({"ACLR", "CLR", "ACLR"});
  EXPECT_TRUE(Stack().empty());
  EXPECT_TRUE(Refusals().empty());
  Type({"DUP", "SWAP"});
  EXPECT_EQ(Refusals(), (Messages{kInvalid, kInvalid}));
}

TEST_F(StackCommands, DupOnAFullStackIsStackFull) {
  for (int i = 0; i < 10; ++i) Type({"1"});
  Type({"DUP", "ONE", "I", "PI"});
  EXPECT_EQ(Refusals(), Messages(4, kStackFull));
  EXPECT_EQ(Stack().size(), 10u);
}

TEST_F(StackCommands, SwiExchangesX1WithXK) {
  Type({"1", "2", "3", "SWI 3"});
  EXPECT_EQ(Stack(), (Rows{Pair("1"), Pair("2"), Pair("3")}));
  Type({"SWI 1"});
  EXPECT_EQ(Stack(), (Rows{Pair("1"), Pair("2"), Pair("3")}));
  Type({"SWI 2"});
  EXPECT_EQ(Stack(), (Rows{Pair("2"), Pair("1"), Pair("3")}));
  Type({"SWI $3"});
  EXPECT_EQ(Stack(), (Rows{Pair("3"), Pair("1"), Pair("2")}));
  EXPECT_TRUE(Refusals().empty());
  // Refused: beyond the depth, missing, not whole, zero, negative, beyond 16 bits.
  Type({"SWI 4", "SWI", "SWI 1.0", "SWI 0", "SWI -1", "SWI 32768", "SWI 99999999999", "SWI  2"});
  EXPECT_EQ(Refusals(), Messages(7, kInvalid));
  // "SWI  2" (two blanks) reads its K past the blank.
  EXPECT_EQ(Stack(), (Rows{Pair("1"), Pair("3"), Pair("2")}));
}

TEST_F(StackCommands, ConstantsAndFunctions) {
  Type({"I", "DUP", "*", "ONE", "PI"});
  EXPECT_EQ(Stack(), (Rows{" 3.1415926536E+00 0.0000000000E+00", Pair("1"), Pair("-1")}));
  EXPECT_EQ(calc.state().stack().entries[3].re.bytes[0], 0x82);
  Type({"ACLR", "4", "SQRT", "-1", "LN", "0 0", "SQRT", "3 4", "1/"});
  EXPECT_EQ(Stack(), (Rows{Pair(".12", "-.16"), Pair("0"), Pair("0", "3.14159265359"), Pair("2")}));
  Type({"ACLR", "0", "EXP", "0", "SIN", "0", "COS", "0", "SINH", "0", "COSH", "0", "HCOS", "0",
        "HC"});
  EXPECT_EQ(Stack(),
            (Rows{Pair("1"), Pair("1"), Pair("1"), Pair("0"), Pair("1"), Pair("0"), Pair("1")}));
  EXPECT_TRUE(Refusals().empty());
}

TEST_F(StackCommands, OneOperandCommandsOnAnEmptyStackAreInvalid) {
  Type({"EXP", "LN", "SIN", "COS", "SINH", "COSH", "HCOS", "SQRT", "1/"});
  EXPECT_EQ(Refusals(), Messages(9, kInvalid));
}

// A replayed step is neither upper-cased nor padded: "-" alone is then a word, no subtraction.
TEST_F(StackCommands, ReplayedStepsAreTakenAsStored) {
  CalculatorState& s = WritableState(calc);
  const char* steps[] = {"5", "2", "SWAP", "", "-", "! "};
  for (int i = 0; i < 6; ++i) s.SetStep(i + 1, steps[i]);
  Type({"RPT"});
  // SWAP works without its blank; the empty step is position 1 and adds; "-" without its blank
  // is tried as a label and refused.
  EXPECT_EQ(Stack(), (Rows{Pair("7")}));
  EXPECT_EQ(Refusals(), Messages{kInvalid});
}

// Position 37 ("xSIN") is reached only by a step that begins with a lower-case x, as an edited
// file can hold; other lower-case steps are labels.
TEST_F(StackCommands, ALowerCaseXSinStepIsTheHyperbolicSine) {
  CalculatorState& s = WritableState(calc);
  const char* steps[] = {"1 ", "xSIN ", "1 ", "SINH ", "sinh ", "! "};
  for (int i = 0; i < 6; ++i) s.SetStep(i + 1, steps[i]);
  Type({"RPT"});
  EXPECT_EQ(Stack(), (Rows{Pair("1.1752011936"), Pair("1.1752011936")}));
  EXPECT_EQ(Refusals(), Messages{kInvalid});
}

}  // namespace
