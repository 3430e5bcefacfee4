// numbers_golden: reads operations on Real48 images from standard input, one a line, and writes
// each line again followed by " -> ", the result images and "fault" when the arithmetic fault was
// raised. The output of two builds is the same byte for byte exactly when their numbers agree.
//
// Input lines: NAME OPERAND...; an image is 12 hex digits, byte 0 first, and a complex operand is
// two images (re, im).
//   add sub mul div            two real operands
//   sqrt exp ln sin cos atan   one real operand
//   cadd csub cmul cdiv cpow   two complex operands (cpow: base, exponent)
//   cexp cln csqrt csin ccos csinh ccosh crecip polar   one complex operand
//   polard torec torecd ctan ctanh catan casin cacos   one complex operand (torec: amplitude
//                              and phase)
//   format IMAGE               the 17 characters of FormatReal, between quotes
//   parse TEXT                 the image ParseReal gives and its error position
// A line of another form is written back with " -> ?" and makes the exit status 1.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/complex.h"
#include "numbers/elementary.h"
#include "numbers/real48.h"
#include "numbers/text_forms.h"
#include "tests/numbers/complex_adapters.h"

namespace {

bool ReadImage(std::string_view hex, Real48& value) {
  if (hex.size() != 12) return false;
  for (int i = 0; i < 6; ++i) {
    unsigned byte = 0;
    for (int j = 0; j < 2; ++j) {
      const char c = hex[static_cast<std::size_t>(2 * i + j)];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return false;
      }
      byte = byte * 16 + static_cast<unsigned>(digit);
    }
    value.bytes[i] = static_cast<std::uint8_t>(byte);
  }
  return true;
}

std::string ImageText(Real48 value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X%02X%02X", value.bytes[0], value.bytes[1],
                value.bytes[2], value.bytes[3], value.bytes[4], value.bytes[5]);
  return text;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

using Real1 = Real48 (*)(Real48);
using Real2 = Real48 (*)(Real48, Real48);
using Complex1 = Complex (*)(Complex);
using Complex2 = Complex (*)(Complex, Complex);

struct Operation {
  const char* name;
  int images;  // operand images
  Real1 real1;
  Real2 real2;
  Complex1 complex1;
  Complex2 complex2;
};

const Operation kOperations[] = {
    {"add", 2, nullptr, RealAdd, nullptr, nullptr},
    {"sub", 2, nullptr, RealSub, nullptr, nullptr},
    {"mul", 2, nullptr, RealMul, nullptr, nullptr},
    {"div", 2, nullptr, RealDiv, nullptr, nullptr},
    {"sqrt", 1, RealSqrt, nullptr, nullptr, nullptr},
    {"exp", 1, RealExp, nullptr, nullptr, nullptr},
    {"ln", 1, RealLn, nullptr, nullptr, nullptr},
    {"sin", 1, RealSin, nullptr, nullptr, nullptr},
    {"cos", 1, RealCos, nullptr, nullptr, nullptr},
    {"atan", 1, RealArcTan, nullptr, nullptr, nullptr},
    {"cadd", 4, nullptr, nullptr, nullptr, ComplexAdd},
    {"csub", 4, nullptr, nullptr, nullptr, ComplexSub},
    {"cmul", 4, nullptr, nullptr, nullptr, ComplexMul},
    {"cdiv", 4, nullptr, nullptr, nullptr, ComplexDiv},
    {"cpow", 4, nullptr, nullptr, nullptr, ComplexPow},
    {"cexp", 2, nullptr, nullptr, ComplexExp, nullptr},
    {"cln", 2, nullptr, nullptr, ComplexLn, nullptr},
    {"csqrt", 2, nullptr, nullptr, ComplexSqrt, nullptr},
    {"csin", 2, nullptr, nullptr, ComplexSin, nullptr},
    {"ccos", 2, nullptr, nullptr, ComplexCos, nullptr},
    {"csinh", 2, nullptr, nullptr, ComplexSinh, nullptr},
    {"ccosh", 2, nullptr, nullptr, ComplexCosh, nullptr},
    {"crecip", 2, nullptr, nullptr, ComplexRecip, nullptr},
    {"polar", 2, nullptr, nullptr, PolarAsComplex, nullptr},
    {"polard", 2, nullptr, nullptr, PolarDegreesAsComplex, nullptr},
    {"torec", 2, nullptr, nullptr, FromPolarOfParts, nullptr},
    {"torecd", 2, nullptr, nullptr, FromPolarDegreesOfParts, nullptr},
    {"ctan", 2, nullptr, nullptr, ComplexTan, nullptr},
    {"ctanh", 2, nullptr, nullptr, ComplexTanh, nullptr},
    {"catan", 2, nullptr, nullptr, ComplexAtan, nullptr},
    {"casin", 2, nullptr, nullptr, ComplexAsin, nullptr},
    {"cacos", 2, nullptr, nullptr, ComplexAcos, nullptr},
    {"cpar", 4, nullptr, nullptr, nullptr, ComplexParallel},
    {"cdb", 2, nullptr, nullptr, FieldDecibelsAsComplex, nullptr},
    {"cdbp", 2, nullptr, nullptr, PowerDecibelsAsComplex, nullptr},
    {"cundb", 2, nullptr, nullptr, FromFieldDecibels, nullptr},
    {"cundbp", 2, nullptr, nullptr, FromPowerDecibels, nullptr},
    {"clog10", 2, nullptr, nullptr, ComplexLog10, nullptr},
};

// The results of one line, or an empty text when the line is not understood.
std::string Evaluate(const std::vector<std::string_view>& words) {
  if (words.size() == 2 && words[0] == "parse") {
    const RealParse parsed = ParseReal(words[1]);
    return ImageText(parsed.value) + " " + std::to_string(parsed.errorPosition);
  }
  Real48 x[4];
  for (std::size_t i = 1; i < words.size() && i <= 4; ++i) {
    if (!ReadImage(words[i], x[i - 1])) return "";
  }
  if (words.size() == 2 && words[0] == "format") {
    return "\"" + std::string(FormatReal(x[0]).view()) + "\"";
  }
  for (const Operation& op : kOperations) {
    if (words[0] != op.name) continue;
    if (words.size() != static_cast<std::size_t>(op.images) + 1) return "";
    std::string result;
    if (op.real1 != nullptr) result = ImageText(op.real1(x[0]));
    if (op.real2 != nullptr) result = ImageText(op.real2(x[0], x[1]));
    Complex z{};
    if (op.complex1 != nullptr) z = op.complex1(Complex{x[0], x[1]});
    if (op.complex2 != nullptr) z = op.complex2(Complex{x[0], x[1]}, Complex{x[2], x[3]});
    if (op.complex1 != nullptr || op.complex2 != nullptr) {
      result = ImageText(z.re) + " " + ImageText(z.im);
    }
    return result;
  }
  return "";
}

}  // namespace

int main() {
  int status = 0;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, stdin) != nullptr) {
    std::string_view line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    ClearArithmeticFault();
    const std::string result = Evaluate(words);
    const bool fault = ArithmeticFaultRaised();
    if (result.empty()) status = 1;
    std::printf("%.*s -> %s%s\n", static_cast<int>(line.size()), line.data(),
                result.empty() ? "?" : result.c_str(), fault ? " fault" : "");
  }
  return status;
}
