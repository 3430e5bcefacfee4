// The two store loops: labeled stores (label, then value) and numbered stores (value).
#include "../savefile/test_names.h"
#include "editor/screens.h"
#include "editor_fixture.h"

namespace {

struct StoreEditing : ScreenFixture {
  ScreenLog screens{console};
  void SetUp() override {
    ScreenFixture::SetUp();
    state.fileName = TestName("ST");
  }
  bool StoreIs(int k, const char* re, const char* im) const {
    const Complex v = state.workStores.stores[k];
    return RealBitsEqual(v.re, R(re)) && RealBitsEqual(v.im, R(im));
  }
};

// The label as the calculator stores a typed one: upper-cased, up to 12 characters.
TEST_F(StoreEditing, LabeledStoreTakesAnUpperCasedLabelAndAValue) {
  state.workStores.stores[3] = C("1", "2");
  state.workStores.labels[3] = MakeStr12("OLD");
  // 10 and -1 fall outside 0 to 9 and are asked for again; at the end x and Q are passed over
  // without an echo, so only the n shows after the prompt.
  console.Line("10").Line("-1").Line("3").Line("pol a").Line("0.5 -7").Key('x').Key('Q').Key('n');
  ASSERT_TRUE(EditLabeledStores(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  EXPECT_EQ(state.workStores.labels[3].view(), "POL A");
  EXPECT_TRUE(StoreIs(3, "0.5", "-7"));
  EXPECT_TRUE(state.changed);
  EXPECT_EQ(state.selection, 'n');
  // Index 2 is the screen at the third read: 10 and -1 are refused and 3 is not typed yet, hence
  // the blank fifth row.
  EXPECT_EQ(Top(screens.at(2), 5),
            (std::vector<std::string>{"Enter Store# (0-9)    10", "OUT OF RANGE ENTRY! TRY AGAIN.",
                                      "-1", "OUT OF RANGE ENTRY! TRY AGAIN.", ""}));
  const std::vector<std::string> pass = {
      "Label of Store #3",
      "",
      "OLD VALUE = \"OLD\" ENTER NEW VALUE   pol a",
      "",
      "",
      "Value of Store #3",
      "",
      "OLD VALUE =  1.0000000000E+00  2.0000000000E+00",
      " ENTER NEW VALUE   0.5 -7",
      "",
      "Change made in memory. Change another Labeled Store? <Y> or <N>",
      "TOUCH YOUR SELECTION  n",
      "",
  };
  EXPECT_EQ(Top(console.Rows(), 13), pass);
}

TEST_F(StoreEditing, EmptyEntriesLeaveTheStoreButCountAsAChange) {
  state.workStores.stores[0] = C("4", "5");
  state.workStores.labels[0] = MakeStr12("KEEP");
  console.Line("0").Line("").Line("").Key('N');
  ASSERT_TRUE(EditLabeledStores(dialog, state));
  EXPECT_EQ(state.workStores.labels[0].view(), "KEEP");
  EXPECT_TRUE(StoreIs(0, "4", "5"));
  EXPECT_TRUE(state.changed);
  EXPECT_EQ(console.RowText(11), "Change made in memory. Change another Labeled Store? <Y> or <N>");
}

TEST_F(StoreEditing, AValueSetTo0And0KeepsItsLabelAndLeavesTheView) {
  state.workStores.stores[4] = C("4", "5");
  state.workStores.labels[4] = MakeStr12("GONE");
  console.Line("4").Line("").Line("0 0").Key('n').Key(' ');
  ASSERT_TRUE(EditLabeledStores(dialog, state));
  ASSERT_TRUE(ShowLabeledStores(dialog, state));
  EXPECT_EQ(state.workStores.labels[4].view(), "GONE");
  // Row 5 is where the first listed store would stand; it stays blank because a store of 0 and 0
  // is skipped even when it has a label.
  EXPECT_EQ(console.RowText(5), "");
  EXPECT_EQ(console.RowText(6), "PRESS ANY KEY TO CONTINUE");
}

TEST_F(StoreEditing, LabelsOfTwelveCharactersAreTakenAndLongerOnesRefused) {
  // The first text has 13 characters and is refused whole, not cut; the second has exactly 12 and
  // fits.
  console.Line("2").Line("impedance_rlc").Line("impedance_rl").Line("").Key('n');
  ASSERT_TRUE(EditLabeledStores(dialog, state));
  EXPECT_EQ(console.RowText(4), "STRING TOO LONG! RE-ENTER.");
  EXPECT_EQ(state.workStores.labels[2].view(), "IMPEDANCE_RL");
}

TEST_F(StoreEditing, RefusedValueEntriesKeepTheLabelAlreadyEntered) {
  // A part that is no number and a third part are both refused, and only the value is asked for
  // again; the empty line then keeps 0 and 0.
  console.Line("9").Line("NINE").Line("1 x").Line("1 2 3").Line("").Key('n');
  ASSERT_TRUE(EditLabeledStores(dialog, state));
  EXPECT_EQ(state.workStores.labels[9].view(), "NINE");
  EXPECT_TRUE(StoreIs(9, "0", "0"));
  EXPECT_EQ(console.RowText(10), "INVALID ENTRY! TRY AGAIN.");
  EXPECT_EQ(console.RowText(12), "INVALID ENTRY! TRY AGAIN.");
}

TEST_F(StoreEditing, NumberedStoresLoopUntilN) {
  // 9 and 51 miss the range on either side, while 50 and 10 are its accepted ends; y starts
  // another pass.
  console.Line("9").Line("51").Line("50").Line("1e10 -1e-10").Key('y');
  console.Line("10").Line("3 4").Key('N');
  ASSERT_TRUE(EditNumberedStores(dialog, state));
  EXPECT_TRUE(console.scriptEmpty());
  EXPECT_TRUE(StoreIs(50, "1e10", "-1e-10"));
  EXPECT_TRUE(StoreIs(10, "3", "4"));
  EXPECT_TRUE(state.changed);
  EXPECT_EQ(Top(screens.at(2), 5),
            (std::vector<std::string>{"Enter Store# (10-50)    9", "OUT OF RANGE ENTRY! TRY AGAIN.",
                                      "51", "OUT OF RANGE ENTRY! TRY AGAIN.", ""}));
  const std::vector<std::string> pass = {
      "Value of Store #10",
      "",
      "OLD VALUE =  0.0000000000E+00  0.0000000000E+00",
      " ENTER NEW VALUE   3 4",
      "",
      "Change made in memory. Change another Numbered Store? <Y> or <N>",
      "TOUCH YOUR SELECTION  N",
  };
  EXPECT_EQ(Top(console.Rows(), 7), pass);
}

}  // namespace
