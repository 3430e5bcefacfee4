// The three help pages and the page of the words typed in full. Their wording, line breaks and
// spacing are part of the calculator: the help is the user's manual of the command language.
#include <span>

#include "calc/calculator.h"

namespace {

constexpr std::string_view kPage1[] = {
    "THIS SIMULATES A CALCULATOR FOR COMPLEX NUMBERS,",
    "USING REVERSE POLISH NOTATION.ENTER NUMBERS AS:",
    "       REAL PART<blank>IMAG PART THEN PRESS <ENTER>",
    "IF ONLY ONE NUMBER IS ENTERED IT WILL BE TAKEN AS REAL",
    "ENTRY WILL THEN APPEAR ON TOP OF STACK.",
    "CALL TOP OF STACK X1,NEXT ITEM X2,ETC.NUMBERS USED VANISH,",
    "ANSWER APPEARS IN X1.",
    "",
    "AVAILABLE COMMANDS ARE (\"WORDS\" SHOWS MORE):",
    "\"+\"      X2+X1-->X1          \"-\"       X2-X1-->X1",
    "\"*\"      X2*X1-->X1          \"/\"       X2/X1-->X1",
    "DUP      X2;X1-->X2;X1;X1    SWAP      X2;X1-->X1;X2",
    "STO         X1-->STO         REC         STO-->X1",
    "EXP    EXP(X1)-->X1           LN      LN(X1)-->X1",
    "CLR      X2;X1-->X2         ACLR       STACK-->",
    "SIN    SIN(X1)-->X1          COS     COS(X1)-->X1",
    "SINH  SINH(X1)-->X1          COSH   COSH(X1)-->X1",
    "ONE          1-->X1            I           i-->X1",
    "PI          PI-->X1            1/       1/X1-->X1",
    "SQRT  SQRT(X1)-->X1          SWI K  XK....X1-->X1....XK",
    "CLS   EMPTIES LABELED STORES   FIN    ENDS PROGRAM",
    "9 LABELED STORAGE AREAS ARE PROVIDED,ENTER\"STO<blank>LABEL\" TO LOAD FROM TOP",
    "OF STACK (LABEL UP TO 12 CHARS,NOT A COMMAND OR NUMBER).RECALL BY \"REC LABEL\".",
    "THEY ARE ACTIVE WHEN LABELED AND LOADED AND THEN ARE SHOWN ON SCREEN",
    "PRESS ANY KEY",
};
constexpr std::string_view kPage2[] = {
    "LOADING A LABELED STORE WITH \"0 0\" RELEASES LABEL AND BLANKS IT",
    "41 NUMBERED STORAGE AREAS, NUMBERED 10 TO 50 ARE ALSO PROVIDED",
    "THEY ARE LOADED FROM TOP OF STACK BY \"STO number\" AND RECALLED BY",
    "\"REC number\".THEY ARE NOT SHOWN ON SCREEN.",
    "",
    "USE NUMBERED STORES TO HOLD FIXED PARAMETERS OF A PROBLEM,",
    "LABELED STORES TO HOLD VARIABLE PARAMETERS,INPUTS AND OUTPUTS.",
    "NUMBERED STORES MAY BE SAVED TO DISK BY ENTERING \"SAV filename\"",
    "AND RECALLED BY ENTERING \"LOAD filename.(PROGRAM WILL ADD",
    "EXTENSION \".QXF\").",
    "",
    "WHEN REPETITIVE CALCULATIONS ARE MADE PROGRAM WILL MEMORIZE",
    "A SEQUENCE OF UP TO 50 COMMANDS.TO USE ENTER \"MEM\" AND",
    "CARRY OUT THE CALCULATIONS WITH THE FIRST SET OF DATA.",
    "ENTER \"!\" TO STOP MEMORIZATION.",
    "AT ANY LATER TIME YOU MAY ENTER \"RPT\" AND SAME SEQUENCE WILL",
    "AUTOMATICALLY FOLLOW STOPPING TO UPDATE SCREEN ONLY AT DATA",
    "ENTRY AND FINAL RESULT.OPERATION IS MUCH FASTER",
    "",
    "COMMAND SEQUENCE MAY BE STORED ON DISK BY ENTERING \"SAV filename\"",
    "PROGRAM WILL ADD EXTENSION \".QXF\" AND ASK FOR filename IF",
    "OMITTED.TO LOAD SEQUENCE ON DISK ENTER \"LOAD filename\"",
    "PRESS ANY KEY",
};
constexpr std::string_view kPage3[] = {
    "PROGRAM, STORE CONTENTS AND LABELS ARE SAVED TOGETHER BY \"SAV\"",
    "STORED TOGETHER IN A .QXF FILE, AND LOADED TOGETHER BY \"LOAD\"",
    "PROGRAM MAY THEN BE RUN BY ENTERING \"RPT\"",
    "",
    "IF A STORAGE AREA LABEL BEGINS WITH \"POL\" ITS DATA WILL BE",
    "SHOWN IN POLAR FORM,FIRST AMPLITUDE THEN PHASE ANGLE IN RADIANS",
    "STORED DATA WILL NOT BE AFFECTED",
    "",
    "PRESS ANY KEY",
};

// The words typed in full (command_table.h), shown by WORDS.
constexpr std::string_view kWordsPage1[] = {
    "THESE WORDS ARE TYPED IN FULL, NEVER SHORTENED. A LABELED STORE WHOSE LABEL IS",
    "ONE OF THEM IS RECALLED BY IT INSTEAD; STO GIVES NONE OF THEM AS A NEW LABEL.",
    "EVERY RESULT IS ROUNDED ONCE FROM THE EXACT VALUE.",
    "",
    "ABS       |X1|-->X1            ARG      ARG(X1)-->X1   (-PI,PI]",
    "CONJ  CONJ(X1)-->X1            NEG          -X1-->X1",
    "REAL  REAL(X1)-->X1            IMAG  IMAG(X1)-->X1     BOTH REAL",
    "POW       X2^X1-->X1           0^0=1, 0^X1=0 WHEN RE(X1)>0",
    "TAN    TAN(X1)-->X1            TANH  TANH(X1)-->X1",
    "ASIN  ASIN(X1)-->X1            ACOS  ACOS(X1)-->X1",
    "ATAN  ATAN(X1)-->X1            PRINCIPAL BRANCHES; ATAN OF I OR -I IS AN ERROR",
    "",
    "TOPOL  RE<blank>IM-->AMPLITUDE<blank>PHASE IN RADIANS, TOREC BACK AGAIN",
    "TOPOLD RE<blank>IM-->AMPLITUDE<blank>PHASE IN DEGREES, TORECD BACK AGAIN",
    "       \"5 90\" THEN \"TORECD\" GIVES 0+5i EXACTLY",
    "",
    "UNDO  PUTS STACK, STORES AND LABELS BACK AS THEY WERE BEFORE THE LAST LINE",
    "      THAT CHANGED ANY OF THEM (A WHOLE \"RPT\", A \"LOAD\"), UP TO 50 LINES BACK.",
    "      NOT WHILE MEMORIZING OR INSIDE A REPLAY.",
    "WORDS SHOWS THESE PAGES",
    "",
    "PRESS ANY KEY",
};
constexpr std::string_view kWordsPage2[] = {
    "MORE WORDS TYPED IN FULL:",
    "",
    "COPY  PUTS X1 ON THE CLIPBOARD OF THE TERMINAL AS \"RE IM\", EVERY DIGIT KEPT",
    "ENG   SHOWS THE NUMBERS WITH AN EXPONENT IN STEPS OF 3:  470.00000000E-03",
    "SCI   SHOWS THE NUMBERS AS AT THE START:                 4.7000000000E-01",
    "",
    "PAR   X2 || X1-->X1   X1*X2/(X1+X2), IMPEDANCES IN PARALLEL; A ZERO GIVES 0",
    "DB    20*LOG10|X1|-->X1           DBP   10*LOG10|X1|-->X1   FIELD AND POWER",
    "UNDB  10^(X1/20)-->X1             UNDBP 10^(X1/10)-->X1    \"40\" \"UNDB\" GIVES 100",
    "LOG10 LOG10(X1)-->X1              PRINCIPAL BRANCH; LOG10, DB, DBP OF 0: ERRORS",
    "",
    "=     \"=2\" OR \"=3 4\" PUSHES THE PAIR; MEMORIZED, IT IS A STEP OF ITS OWN THAT",
    "      PUSHES THE PAIR AT EVERY REPLAY, WITH NO PAUSE FOR DATA (\"=2\" IS \"2 \")",
    "",
    "PRESS ANY KEY",
};

}  // namespace

// One page as WritePage takes it, so that texts of different lengths go through the same code.
struct HelpPage {
  // Only a view, its length taken from the array: 25 rows for kPage1, 9 for kPage3. The arrays
  // must outlive it, which they do as constants at namespace scope.
  std::span<const std::string_view> rows;
  bool lineEndAfterLast;  // on pages 1 and 2 the cursor stays after "PRESS ANY KEY"
};

namespace {

// The order here is the order of display. ShowHelp waits for a key after each entry, the last
// included, so each page ends with the row that asks for one.
constexpr HelpPage kHelpPages[] = {{kPage1, false}, {kPage2, false}, {kPage3, true}};

constexpr HelpPage kWordsPages[] = {{kWordsPage1, false}, {kWordsPage2, false}};

// The page from the top of a cleared screen, line by line.
void WritePage(Console& console, const HelpPage& page) {
  console.Clear();
  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    console.Write(page.rows[i]);
    // With 25 rows and the flag false, page 1 gets 24 line ends: at i = 24 the test 25 < 25 fails.
    // Page 3 has the flag set and gets 9 for its 9 rows.
    if (i + 1 < page.rows.size() || page.lineEndAfterLast) console.Write("\n");
  }
}

// The rows of the page before its closing "PRESS ANY KEY" and the empty rows above it.
std::span<const std::string_view> PageText(const HelpPage& page) {
  std::size_t end = page.rows.size() - 1;
  while (end > 0 && page.rows[end - 1].empty()) --end;
  return page.rows.first(end);
}

}  // namespace

void Calculator::ShowHelp() { ShowPages(kHelpPages); }

// Each page on the screen until a key turns it; a calculator that draws nothing hands the pages
// to its listener.
void Calculator::ShowPages(std::span<const HelpPage> pages) {
  for (const HelpPage& page : pages) {
    if (!draws()) {
      if (listener_ != nullptr) listener_->PageShown(PageText(page));
      continue;
    }
    WritePage(console_, page);
    if (!ReadPageKey()) return;
  }
}

void Calculator::ShowWords() { ShowPages(kWordsPages); }

// Any key turns the page; Ctrl-C and Esc leave the pages for the calculator, which goes on.
bool Calculator::ReadPageKey() {
  // Esc arrives as an ordinary key with kOk, so it is recognized by its ASCII code, while Ctrl-C
  // has a status of its own.
  constexpr int kEsc = 27;
  int key = 0;
  switch (console_.ReadKey(key)) {
    case ReadStatus::kOk: return key != kEsc;
    // Returns without End(), so an interrupt here closes only the pages and not the session.
    case ReadStatus::kInterrupt: return false;
    case ReadStatus::kEndOfInput: break;
  }
  // Reached when the input is at its end: no key can come any more, so waiting at another page or
  // prompt would be pointless.
  End();
  return false;
}
