// The stores: STO, REC, the label recall, DEL, ADEL and CLS, and the rules by which labels are
// found and given out.
#include "calc_session.h"

namespace {

using Stores = CalcSession;
using Rows = std::vector<std::string>;

TEST_F(Stores, NumberedStoresTakeTenToFifty) {
  Type({"1 2", "STO 10", "3 4", "STO 50", "5 6", "STO $B", "REC 10", "REC 50", "REC 11", "REC 0"});
  EXPECT_EQ(Stack(), (Rows{Pair("0"), Pair("5", "6"), Pair("3", "4"), Pair("1", "2"),
                           Pair("5", "6"), Pair("3", "4"), Pair("1", "2")}));
  EXPECT_TRUE(Refusals().empty());
  const KeptFields before = calc.state().kept();
  Type({"STO 9", "STO 0", "STO -3", "STO 51", "STO 99999", "REC -1", "REC 51"});
  EXPECT_EQ(Refusals(), Messages(7, kInvalid));
  EXPECT_EQ(std::memcmp(&calc.state().bank(), &before.bank, sizeof before.bank), 0);
}

// A first word that reads as a number is an entry, never a label recall, and one that begins
// like a number is refused as one: STO refuses both as labels.
TEST_F(Stores, NumbersThatAreNoIntegersAreNoLabels) {
  Type({"7", "STO 1.5", "8", "STO 12A", "REC 1.5", "1.5"});
  EXPECT_EQ(Label(0), "");
  EXPECT_EQ(Stack(), (Rows{Pair("1.5"), Pair("8"), Pair("7")}));
  EXPECT_EQ(Refusals(), (Messages{kNotRecallable, kNotRecallable, kInvalid}));
}

// A typed STO gives no label that its bare word would not recall: a command word, an
// abbreviation of one, a number, the lone minus. One from a file is still reached by REC and STO.
TEST_F(Stores, LabelsThatTheBareWordWouldNotRecallAreRefused) {
  const char* words[] = {"F", "D",  "S",  "M",  "CO", "SQ",  "EX", "ON", "SW",
                         "R", "RE", "DE", "SR", "SS", "1E5", "-",  "H",  "I"};
  Type({"5"});
  for (const char* word : words) Type({std::string("STO ") + word});
  EXPECT_EQ(Refusals(), Messages(std::size(words), kNotRecallable));
  for (int k = 0; k < kLabelCount; ++k) EXPECT_EQ(Label(k), "") << k;
  Labeled(0, "F", Value("3"));
  Type({"STO F", "REC F"});
  EXPECT_EQ(Stack(), (Rows{Pair("5"), Pair("5")}));
  EXPECT_EQ(Refusals().size(), std::size(words));
  EXPECT_FALSE(calc.ended());
}

TEST_F(Stores, RecByNumberReadsLabeledStoresToo) {
  Type({"3 3", "STO A", "REC 0", "STO 3"});
  EXPECT_EQ(Stack(), (Rows{Pair("3", "3"), Pair("3", "3")}));
  EXPECT_EQ(Refusals(), Messages{kInvalid});
}

TEST_F(Stores, StoWithAnEmptyStackIsRefusedBeforeTheArgument) {
  WritableState(calc).SetLabel(0, "X");
  Type({"STO X", "STO 10"});
  EXPECT_EQ(Refusals(), (Messages{kInvalid, kInvalid}));
}

TEST_F(Stores, LabelsAreGivenToTheFirstFreeStoreAndFoundAgain) {
  Type({"1", "STO A", "2", "STO B", "3", "STO A", "RADIUS"});
  EXPECT_EQ(Label(0), "A");
  EXPECT_EQ(Label(1), "B");
  EXPECT_EQ(Shown(StoreValue(0)), Pair("3"));
  EXPECT_EQ(Refusals(), Messages{kInvalid});  // RADIUS is no label yet
  Type({"9", "STO RADIUS", "ACLR", "RADIUS", "A", "B"});
  EXPECT_EQ(Stack(), (Rows{Pair("2"), Pair("3"), Pair("9")}));
}

TEST_F(Stores, NineLabelsFillTheStoresAndATenthIsStoreFull) {
  Type({"5"});
  for (const char c : std::string_view("ABCEGJKLN")) Type({std::string("STO ") + c});
  Type({"STO O"});
  EXPECT_EQ(console.RowText(1), kStoreFull);
  EXPECT_EQ(Refusals(), Messages{kStoreFull});
  EXPECT_TRUE(ComplexIsZero(StoreValue(9)));
  Type({"6", "STO E"});
  EXPECT_EQ(Shown(StoreValue(3)), Pair("6"));
  EXPECT_EQ(Refusals().size(), 1u);
}

TEST_F(Stores, AFreeStoreLosesItsOldLabel) {
  CalculatorState& s = WritableState(calc);
  s.SetStore(0, Value("1"));
  s.SetStore(1, Value("2"));
  s.SetLabel(2, "OLD");
  Type({"4", "STO NEW"});
  EXPECT_EQ(Label(2), "NEW");
  Type({"OLD"});
  EXPECT_EQ(Refusals(), Messages{kInvalid});
}

TEST_F(Stores, StoringZeroReleasesTheStoreButKeepsItsLabelUntilTaken) {
  Type({"0 0", "STO B", "STO C"});
  EXPECT_EQ(Label(0), "C");  // B took the free store and stayed free; C overwrote it
  // Until a new label takes the free store, its old label still finds it.
  Type({"5", "STO G", "0 0", "STO G", "REC G"});
  EXPECT_EQ(Label(0), "G");
  EXPECT_EQ(Stack().front(), Pair("0"));
  const auto rows = MainScreen();
  for (int r = 2; r <= 25; ++r) {
    if (r >= 3 && r <= 6) continue;  // the stack
    EXPECT_EQ(rows[r - 1], "") << "row " << r;
  }
}

TEST_F(Stores, ClsClearsValuesAdelAndDelClearLabels) {
  Type({"1", "STO A", "2", "STO B", "CLS", "REC A"});
  EXPECT_EQ(Stack().front(), Pair("0"));
  EXPECT_EQ(Label(0), "A");
  Type({"3", "STO C", "DEL C", "REC C"});
  EXPECT_EQ(Label(0), "");
  EXPECT_EQ(Refusals(), Messages{kInvalid});
  Type({"4", "STO E", "ADEL", "REC E", "REC B", "DEL B"});
  EXPECT_EQ(Refusals(), Messages(4, kInvalid));
}

TEST_F(Stores, AdelSparesStoreNineAndClsClearsIt) {
  Labeled(9, "NINE", Value("9"));
  Type({"ADEL"});
  EXPECT_EQ(Label(9), "NINE");
  EXPECT_EQ(Shown(StoreValue(9)), Pair("9"));
  Type({"CLS"});
  EXPECT_TRUE(ComplexIsZero(StoreValue(9)));
  EXPECT_EQ(Label(9), "NINE");
}

TEST_F(Stores, ALabelOnlyInSlotNineIsNeverFound) {
  Labeled(9, "X", Value("9"));
  Type({"REC X", "DEL X", "X"});
  EXPECT_EQ(Refusals(), Messages(3, kInvalid));
  Type({"1", "STO X"});
  EXPECT_EQ(Label(0), "X");
  Type({"2", "STO X", "X"});
  EXPECT_EQ(Shown(StoreValue(0)), Pair("2"));
  EXPECT_EQ(Stack().front(), Pair("2"));
}

TEST_F(Stores, TheLowerOfTwoEqualLabelsIsFound) {
  Labeled(2, "TWIN", Value("2"));
  Labeled(5, "TWIN", Value("5"));
  Type({"TWIN", "DEL TWIN", "TWIN"});
  EXPECT_EQ(Stack(), (Rows{Pair("5"), Pair("2")}));
}

TEST_F(Stores, LowerCaseLabelsAreNeverMatchedByATypedWord) {
  Labeled(0, "abc", Value("1"));
  Type({"abc", "REC abc"});
  EXPECT_EQ(Refusals(), Messages(2, kInvalid));
}

TEST_F(Stores, MissingArgumentIsTheBlankLabel) {
  Type({"4 4", "STO", "ACLR", "REC", ""});
  EXPECT_EQ(Label(0), " ");
  EXPECT_EQ(Stack(), (Rows{Pair("4", "4"), Pair("4", "4")}));
}

// A label longer than 12 characters is refused by STO, REC, DEL and the bare word, never cut
// into another label.
TEST_F(Stores, LabelsOverTwelveCharactersAreRefused) {
  Type({"1", "STO ABCDEFGHIJKL", "2", "STO ABCDEFGHIJKLXY", "REC ABCDEFGHIJKLM",
        "DEL ABCDEFGHIJKLM", "ABCDEFGHIJKLM", "ABCDEFGHIJKL"});
  EXPECT_EQ(Label(0), "ABCDEFGHIJKL");
  EXPECT_EQ(Shown(StoreValue(0)), Pair("1"));
  EXPECT_EQ(Refusals(), Messages(4, kLabelTooLong));
  EXPECT_EQ(Stack(), (Rows{Pair("1"), Pair("2"), Pair("1")}));
}

TEST_F(Stores, RecallOnAFullStackIsStackFullOnlyWhenTheLabelIsFound) {
  Type({"1", "STO A"});
  for (int i = 0; i < 9; ++i) Type({"1"});
  Type({"REC A", "A", "REC 20", "REC NOPE", "NOPE"});
  EXPECT_EQ(Refusals(), (Messages{kStackFull, kStackFull, kStackFull, kInvalid, kInvalid}));
}

}  // namespace
