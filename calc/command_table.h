// The command table of the calculator: one constant text in which a command word is looked up.
// The 1-based position of the word's first occurrence selects the command, so every command can
// be shortened or lengthened as long as its first occurrence still starts at its position ("SW",
// "SWAPH" are SWAP; "CL" falls inside ACLR and is CLR; "S" is SWAP). Position 37 holds a lower-case
// "x" that no upper-cased typed line can reach. Positions not named here select nothing; a word
// that selects nothing is tried as a store label, except at SREC and SSAV, which are refused.
#pragma once

#include <string_view>

constexpr std::string_view kCommandTable =
    "+*/DUPSWAPHELPSTOSRECEXPLNPIACLRHCOSxSIN1/ADELSQRTSWIMEM!RPTSSAVCLSONEQSFINLOADSINHCOSH";
static_assert(kCommandTable.size() == 87);

// The position of the first occurrence of word in the table, or 0 when it occurs nowhere. The
// empty word occurs at position 1.
constexpr int CommandPosition(std::string_view word) {
  const std::size_t at = kCommandTable.find(word);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// The positions that select a command.
enum CommandAt : int {
  kAtPlus = 1,
  kAtTimes = 2,
  kAtDivide = 3,
  kAtDup = 4,
  kAtSwap = 7,
  kAtHelp = 11,
  kAtSto = 15,
  kAtSrec = 18,
  kAtRec = 19,
  kAtExp = 22,
  kAtLn = 25,
  kAtPi = 27,
  kAtI = 28,
  kAtAclr = 29,
  kAtClr = 30,
  kAtHcos = 33,
  kAtCos = 34,
  kAtXsin = 37,
  kAtSin = 38,
  kAtRecip = 41,
  kAtAdel = 43,
  kAtDel = 44,
  kAtSqrt = 47,
  kAtSwi = 51,
  kAtMem = 54,
  kAtStopMem = 57,
  kAtRpt = 58,
  kAtSsav = 61,
  kAtSav = 62,
  kAtCls = 65,
  kAtOne = 68,
  kAtFin = 73,
  kAtLoad = 76,
  kAtSinh = 80,
  kAtCosh = 84,
};

static_assert(CommandPosition("+") == kAtPlus && CommandPosition("*") == kAtTimes &&
              CommandPosition("/") == kAtDivide && CommandPosition("DUP") == kAtDup &&
              CommandPosition("SWAP") == kAtSwap && CommandPosition("HELP") == kAtHelp &&
              CommandPosition("STO") == kAtSto && CommandPosition("SREC") == kAtSrec &&
              CommandPosition("REC") == kAtRec && CommandPosition("EXP") == kAtExp &&
              CommandPosition("LN") == kAtLn && CommandPosition("PI") == kAtPi &&
              CommandPosition("I") == kAtI && CommandPosition("ACLR") == kAtAclr &&
              CommandPosition("CLR") == kAtClr && CommandPosition("HCOS") == kAtHcos &&
              CommandPosition("COS") == kAtCos && CommandPosition("xSIN") == kAtXsin &&
              CommandPosition("SIN") == kAtSin && CommandPosition("1/") == kAtRecip &&
              CommandPosition("ADEL") == kAtAdel && CommandPosition("DEL") == kAtDel &&
              CommandPosition("SQRT") == kAtSqrt && CommandPosition("SWI") == kAtSwi &&
              CommandPosition("MEM") == kAtMem && CommandPosition("!") == kAtStopMem &&
              CommandPosition("RPT") == kAtRpt && CommandPosition("SSAV") == kAtSsav &&
              CommandPosition("SAV") == kAtSav && CommandPosition("CLS") == kAtCls &&
              CommandPosition("ONE") == kAtOne && CommandPosition("FIN") == kAtFin &&
              CommandPosition("LOAD") == kAtLoad && CommandPosition("SINH") == kAtSinh &&
              CommandPosition("COSH") == kAtCosh,
              "each command sits at the first occurrence of its word");
