// make_golden SEED SCRIPT TABLE: writes the two inputs of the cross-architecture comparison.
//
// SCRIPT is a calculator session for quirnel3 in stream mode: 3,500 calculations, each
// started by ACLR, over every function (EXP LN SQRT SIN COS SINH COSH 1/), every word typed in
// full (ABS ARG CONJ NEG REAL IMAG POW TAN TANH ASIN ACOS ATAN TOPOL TOREC TOPOLD TORECD UNDO
// WORDS), the arithmetic + - * /, the stack commands, labeled stores (those whose label begins with
// POL shown in polar form), numbered stores, a recorded program replayed by RPT, and SAV and LOAD
// of numbered save files; operands ordinary, tiny, huge, negative, on the axes, near multiples of
// pi/2, near overflow and near 1, faults included.
//
// TABLE is the input of numbers_golden: one operation a line on operand images drawn over the
// whole range (every exponent byte, zeros with stray bytes, real and imaginary axes), and texts
// for ParseReal.
//
// The same seed gives the same files on every machine and with every compiler: the generator uses
// the raw output of std::mt19937_64, which the standard fixes, no library distribution, and draws
// in an order the language fixes (never two draws in the operands of one expression).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

class Draw {
 public:
  explicit Draw(std::uint64_t seed) : rng_(seed) {}
  std::uint64_t Bits() { return rng_(); }
  // 0 .. n - 1 (n small: the bias of the modulo is negligible and the same everywhere).
  int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool OneIn(int n) { return Below(n) == 0; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::mt19937_64 rng_;
};

std::string Digits(Draw& d, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += static_cast<char>('0' + d.Below(10));
  return s;
}

// A decimal mantissa d.ddd (1 to 11 significant digits, the first not zero) and exponent.
std::string Scientific(Draw& d, int exponent) {
  std::string s(1, static_cast<char>('1' + d.Below(9)));
  const int more = d.Below(11);
  if (more > 0) {
    s += '.';
    s += Digits(d, more);
  }
  return s + "E" + std::to_string(exponent);
}

std::string WithSign(Draw& d, const std::string& magnitude) {
  return d.OneIn(2) ? "-" + magnitude : magnitude;
}

// One real component as typed, from one of the kinds of operands.
std::string Component(Draw& d) {
  switch (d.Below(16)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:  // ordinary
      return WithSign(d, Scientific(d, d.Between(-3, 3)));
    case 5:  // tiny, down to below the range (read as 0)
      return WithSign(d, Scientific(d, d.Between(-45, -20)));
    case 6:  // huge, up to the largest Real48 (1.7014118346E+38)
      return WithSign(d, Scientific(d, d.Between(20, 37)));
    case 7: return WithSign(d, std::string("1.").append(Digits(d, 2)).append("E38"));
    case 8:  // small whole numbers, zero included
      return std::to_string(d.Between(-10, 10));
    case 9:  // near a multiple of pi/2
    {
      static const std::vector<std::string> halfPis = {
          "1.5707963268", "3.1415926536", "4.7123889804", "6.2831853072", "7.8539816340",
          "1.5707963267", "3.1415926535", "9.4247779608", "31.415926536", "314.15926536"};
      return WithSign(d, d.Pick(halfPis));
    }
    case 10:  // near the argument where EXP, SINH and COSH leave the range
    {
      std::string s = "8";
      s += static_cast<char>('0' + d.Between(7, 9));
      s += '.';
      s += Digits(d, d.Between(1, 8));
      return WithSign(d, s);
    }
    case 11:  // near 1, for LN
      return WithSign(d, d.OneIn(2) ? "0.99999" + Digits(d, d.Between(1, 6))
                                    : "1.00000" + Digits(d, d.Between(1, 6)));
    case 12:  // large arguments of SIN and COS
      return WithSign(d, Scientific(d, d.Between(5, 15)));
    case 13: return "0";
    default:  // moderate, a few digits
    {
      std::string s = std::to_string(d.Below(100)) + ".";
      s += Digits(d, d.Between(1, 4));
      return WithSign(d, s);
    }
  }
}

// A number entry: both parts, or a real or an imaginary value alone.
std::string Entry(Draw& d) {
  switch (d.Below(10)) {
    case 0: return Component(d) + " 0";
    case 1: return "0 " + Component(d);
    case 2: return Component(d);  // the imaginary part left out
    default: {
      const std::string re = Component(d);
      return re + " " + Component(d);
    }
  }
}

const std::vector<std::string> kFunctions = {"EXP", "LN",   "SQRT", "SIN",
                                             "COS", "SINH", "COSH", "1/"};
const std::vector<std::string> kArithmetic = {"+", "-", "*", "/"};
// The words typed in full that act on X1 (POW, UNDO and WORDS have kinds of their own below).
const std::vector<std::string> kWords = {"ABS",  "ARG",   "CONJ",  "NEG",    "REAL",
                                         "IMAG", "TAN",   "TANH",  "ASIN",   "ACOS",
                                         "ATAN", "TOPOL", "TOREC", "TOPOLD", "TORECD"};
const std::vector<std::string> kPolarLabels = {"POLA", "POLB", "POLAR", "POLZ"};
const std::vector<std::string> kPlainLabels = {"R1", "VOLT", "PO", "XPOL"};

void WriteScript(Draw& d, std::FILE* out) {
  std::vector<std::string> lines = {""};  // answers the title screen
  auto line = [&lines](const std::string& text) { lines.push_back(text); };
  // A program, replayed by RPT below: a data-entry step, a product with the entry below it and a
  // root.
  for (const char* step : {"2 0", "MEM", "1 1", "*", "SQRT", "!"}) line(step);
  int saves = 0;
  const int kCalculations = 3500;
  for (int n = 1; n <= kCalculations; ++n) {
    line("ACLR");
    if (n % 40 == 0) line("ADEL");
    const int kind = d.Below(116);
    if (kind < 45) {  // one function
      line(Entry(d));
      line(d.Pick(kFunctions));
    } else if (kind < 68) {  // one operation
      line(Entry(d));
      line(Entry(d));
      line(d.Pick(kArithmetic));
    } else if (kind < 74) {  // an operation, then a function of its result
      line(Entry(d));
      line(Entry(d));
      line(d.Pick(kArithmetic));
      line(d.Pick(kFunctions));
    } else if (kind < 84) {  // the stack commands
      static const std::vector<std::string> moves = {"SWAP", "DUP", "SWI 3", "SWI 2", "CLR",
                                                     "ONE",  "I",   "PI",    "SWI 4", "DUP"};
      for (int i = 0; i < 3; ++i) line(Entry(d));
      line(d.Pick(moves));
      line(d.Pick(moves));
      line(d.Pick(kArithmetic));
    } else if (kind < 92) {  // a labeled store, shown on the screen, recalled and used
      const std::string label = d.OneIn(3) ? d.Pick(kPlainLabels) : d.Pick(kPolarLabels);
      line(Entry(d));
      if (d.OneIn(3)) line(d.Pick(kFunctions));
      line("STO " + label);
      line(d.OneIn(2) ? label : "REC " + label);
      line(d.Pick(kArithmetic));
    } else if (kind < 96) {  // a numbered store
      const std::string store = std::to_string(d.Between(10, 50));
      line(Entry(d));
      line("STO " + store);
      line("REC " + store);
      line(d.Pick(kFunctions));
    } else if (kind < 100) {  // the recorded program, given its data at the pause
      line(Entry(d));
      line("RPT");
      line(Entry(d));
    } else if (kind < 108) {  // a word, and now and then a second one on its result
      line(Entry(d));
      line(d.Pick(kWords));
      if (d.OneIn(3)) line(d.Pick(kWords));
    } else if (kind < 112) {  // a power: any exponent, or a small whole one
      line(Entry(d));
      line(d.OneIn(2) ? Entry(d) : std::to_string(d.Between(-4, 6)));
      line("POW");
    } else if (kind < 115) {  // an operation taken back, and a store given and taken back
      line(Entry(d));
      line(Entry(d));
      line(d.Pick(kArithmetic));
      line("UNDO");
      line("STO " + d.Pick(kPlainLabels));
      line("UNDO");
    } else {  // the page of the words, and the key that leaves it
      line(Entry(d));
      line("WORDS");
      line("");
      line(d.Pick(kWords));
    }
    if (n % 125 == 0) {  // the stores and the program to a file and back
      const std::string name = std::string("G").append(std::to_string(++saves));
      line("SAV " + name);
      line("CLS");
      line("LOAD " + name);
    }
  }
  line("FIN");
  for (const std::string& text : lines) std::fprintf(out, "%s\n", text.c_str());
}

// ---- The table of numbers_golden ----------------------------------------------------------------

// A Real48 image as 12 hex digits, byte 0 first.
std::string Image(Draw& d) {
  std::uint64_t bits = d.Bits();
  int exponent;
  switch (d.Below(8)) {
    case 0: exponent = d.Between(1, 255); break;     // anywhere in the range
    case 1: exponent = d.Between(1, 12); break;      // the bottom of the range
    case 2: exponent = d.Between(244, 255); break;   // the top of the range
    case 3: exponent = 0; break;                     // zero, its other bytes as they come
    case 4: exponent = d.Between(89, 125); break;    // small (2^-40 .. 2^-4)
    default: exponent = d.Between(123, 137); break;  // ordinary (1/64 .. 256)
  }
  if (d.OneIn(6)) bits &= ~std::uint64_t{0xFFFFFFFFF0};  // a short fraction
  char text[16];
  std::snprintf(
      text, sizeof text, "%02X%02X%02X%02X%02X%02X", exponent, static_cast<unsigned>(bits & 0xFF),
      static_cast<unsigned>((bits >> 8) & 0xFF), static_cast<unsigned>((bits >> 16) & 0xFF),
      static_cast<unsigned>((bits >> 24) & 0xFF), static_cast<unsigned>((bits >> 32) & 0xFF));
  return text;
}

std::string ComplexImage(Draw& d) {
  switch (d.Below(8)) {
    case 0: return Image(d) + " 000000000000";  // real
    case 1: return "000000000000 " + Image(d);  // imaginary
    default: {
      const std::string re = Image(d);
      return re + " " + Image(d);
    }
  }
}

// The image with its lowest fraction byte drawn again: a value next to it, which a product or a
// quotient cancels against it down to a few bits.
std::string Nearby(Draw& d, std::string image) {
  char low[3];
  std::snprintf(low, sizeof low, "%02X", static_cast<unsigned>(d.Bits() & 0xFF));
  image.replace(2, 2, low);
  return image;
}

void WriteTable(Draw& d, std::FILE* out) {
  const std::vector<std::string> real1 = {"sqrt", "exp", "ln", "sin", "cos", "atan"};
  const std::vector<std::string> real2 = {"add", "sub", "mul", "div"};
  const std::vector<std::string> complex1 = {
      "cexp",  "cln",    "csqrt", "csin",   "ccos",   "csinh", "ccosh", "crecip",
      "polar", "polard", "torec", "torecd", "ctan",   "ctanh", "catan", "casin",
      "cacos", "cdb",    "cdbp",  "cundb",  "cundbp", "clog10"};
  const std::vector<std::string> complex2 = {"cadd", "csub", "cmul", "cdiv", "cpow", "cpar"};
  constexpr int kEach = 1500;
  for (const std::string& f : real1) {
    for (int i = 0; i < kEach; ++i) std::fprintf(out, "%s %s\n", f.c_str(), Image(d).c_str());
  }
  for (const std::string& f : real2) {
    for (int i = 0; i < kEach; ++i) {
      const std::string x = Image(d);
      std::fprintf(out, "%s %s %s\n", f.c_str(), x.c_str(), Image(d).c_str());
    }
  }
  for (const std::string& f : complex1) {
    for (int i = 0; i < kEach; ++i) {
      std::fprintf(out, "%s %s\n", f.c_str(), ComplexImage(d).c_str());
    }
  }
  for (const std::string& f : complex2) {
    for (int i = 0; i < kEach; ++i) {
      const std::string z = ComplexImage(d);
      std::fprintf(out, "%s %s %s\n", f.c_str(), z.c_str(), ComplexImage(d).c_str());
    }
  }
  // Squares (x + yi)^2 with y next to x, whose real part cancels, and quotients by a divisor
  // next to the dividend, whose imaginary part cancels.
  for (int i = 0; i < kEach; ++i) {
    const std::string x = Image(d), y = Nearby(d, x);
    const std::string z = x + " " + y;
    std::fprintf(out, "cmul %s %s\n", z.c_str(), z.c_str());
    std::fprintf(out, "cdiv %s %s %s\n", z.c_str(), Nearby(d, x).c_str(), Nearby(d, y).c_str());
  }
  for (int i = 0; i < kEach; ++i) std::fprintf(out, "format %s\n", Image(d).c_str());
  for (int i = 0; i < kEach; ++i) std::fprintf(out, "parse %s\n", Component(d).c_str());
  // Texts of many digits, which take the exact paths of ParseReal.
  for (int i = 0; i < kEach / 5; ++i) {
    const std::string whole = Digits(d, d.Between(1, 20));
    const std::string fraction = Digits(d, d.Between(1, 30));
    std::fprintf(out, "parse %s.%sE%d\n", whole.c_str(), fraction.c_str(), d.Between(-60, 40));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_golden SEED SCRIPT TABLE\n");
    return 2;
  }
  Draw draw(std::strtoull(argv[1], nullptr, 10));
  std::FILE* script = std::fopen(argv[2], "w");
  std::FILE* table = std::fopen(argv[3], "w");
  if (script == nullptr || table == nullptr) {
    std::perror("make_golden");
    return 1;
  }
  WriteScript(draw, script);
  WriteTable(draw, table);
  if (std::fclose(script) != 0 || std::fclose(table) != 0) {
    std::perror("make_golden");
    return 1;
  }
  return 0;
}
