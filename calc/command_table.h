// The command table of the calculator: one constant text in which a command word is looked up,
// and one row per word that selects a command, with its handler.
//
// The 1-based position of a word's first occurrence in the text selects the row whose own word
// first occurs there, so every command can be shortened or lengthened as long as its first
// occurrence still starts at its position ("SW", "SWAPH" are SWAP; "CL" falls inside ACLR and is
// CLR; "S" is SWAP). A second word of a command (HCOS for COSH) is a row of its own. Position 37
// holds a lower-case "x" that no upper-cased typed line can reach. A position without a row
// selects nothing, and the word is tried as a store label; SREC and SSAV are rows that refuse.
// A new command word reached by its position goes into the text below (where its first
// occurrence changes no other word's) and gets a row of CommandHandlers::kRows in dispatch.cpp,
// in the order of the positions; a new word typed in full is a row of CommandHandlers::kFullWords
// there instead. Either row names its handler and whether it takes a second word; the word also
// gets its help text (help_text.cpp) and its entry in the manual page.
//
// Words typed in full (ABS, POW, UNDO, WORDS, ...) are rows of a second table, apart from the
// text: none of them is selected by a position, so no abbreviation or prefix changes meaning. The
// dispatch tries one only for a word that selects no command and that no labeled store carries as
// its label, so a label recall wins over it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

constexpr std::string_view kCommandTable =
    "+*/DUPSWAPHELPSTOSRECEXPLNPIACLRHCOSxSIN1/ADELSQRTSWIMEM!RPTSSAVCLSONEQSFINLOADSINHCOSH";
static_assert(kCommandTable.size() == 87);

// The position of the first occurrence of word in the table, or 0 when it occurs nowhere. The
// empty word occurs at position 1.
constexpr int CommandPosition(std::string_view word) {
  // A word of one character, as the operators are, is looked up as that character: the same
  // place, without comparing texts.
  const std::size_t at = word.size() == 1 ? kCommandTable.find(word[0]) : kCommandTable.find(word);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

class Calculator;

// What a command does, given the calculator and the second word of its line.
using CommandHandler = void (*)(Calculator& calculator, std::string_view second);

// Where a user finds a command word described.
enum class CommandListing : std::uint8_t {
  kHelpPage,     // on a help page and in the manual page
  kManualPage,   // in the manual page only
  kUndescribed,  // a word no user needs: the refused SREC and SSAV, the unreachable xSIN
  kWordsPage,    // a word typed in full: on the WORDS page and in the manual page
};

struct Command {
  std::string_view word;
  CommandListing listing;
  CommandHandler run;
  bool takesWord = false;  // STO, REC, DEL, SWI, SAV and LOAD take a second word; a typed line
                           // that gives any other command a word is refused
};

// Every row, in the order of their positions.
std::span<const Command> CommandRows();

// The row selected at a position (0..87), or nullptr where nothing is selected.
const Command* CommandAt(int position);

// True when the bare word, typed as a line, would recall a store of this label: it selects no
// command and is no number.
bool RecallableByItsWord(std::string_view label);

// Every word typed in full, in the order of the WORDS page.
std::span<const Command> FullWordRows();

// The row of the word typed in full that is exactly word, or nullptr.
const Command* FullWordNamed(std::string_view word);
