// The complex functions on any operand (the first 12 bytes of the input: re, then im) against
// GNU MPC (tests/numbers/mpc_oracle.h: the exact value rounded once to 40 bits under the range
// rules, on the branches of the calculator). Every component and the fault flag must agree.
#include <mpc.h>
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers/complex.h"
#include "numbers/internal/settle.h"
#include "tests/numbers/complex_adapters.h"
#include "tests/numbers/mpc_oracle.h"

namespace {

struct Function {
  const char* name;
  ComplexFunctionId id;
  Complex (*ours)(Complex);
};

const Function kFunctions[] = {
    {"EXP", ComplexFunctionId::kExp, ComplexExp},
    {"LN", ComplexFunctionId::kLn, ComplexLn},
    {"SQRT", ComplexFunctionId::kSqrt, ComplexSqrt},
    {"SIN", ComplexFunctionId::kSin, ComplexSin},
    {"COS", ComplexFunctionId::kCos, ComplexCos},
    {"SINH", ComplexFunctionId::kSinh, ComplexSinh},
    {"COSH", ComplexFunctionId::kCosh, ComplexCosh},
    {"POL", ComplexFunctionId::kPolar, PolarAsComplex},
    {"TAN", ComplexFunctionId::kTan, ComplexTan},
    {"TANH", ComplexFunctionId::kTanh, ComplexTanh},
    {"ATAN", ComplexFunctionId::kAtan, ComplexAtan},
    {"TOPOLD", ComplexFunctionId::kPolarDegrees, PolarDegreesAsComplex},
    {"TOREC", ComplexFunctionId::kFromPolar, FromPolarOfParts},
    {"TORECD", ComplexFunctionId::kFromPolarDegrees, FromPolarDegreesOfParts},
};

void Print(const char* what, Complex z) {
  std::fprintf(stderr, " %s ", what);
  for (std::uint8_t byte : z.re.bytes) std::fprintf(stderr, "%02X", byte);
  std::fprintf(stderr, " ");
  for (std::uint8_t byte : z.im.bytes) std::fprintf(stderr, "%02X", byte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  Complex z;
  std::memcpy(z.re.bytes, data, 6);
  std::memcpy(z.im.bytes, data + 6, 6);
  MpcOracle oracle;
  for (const Function& f : kFunctions) {
    ClearArithmeticFault();
    const Complex got = f.ours(z);
    const bool fault = ArithmeticFaultRaised();
    const ExpectedComplex want = oracle.Of(f.id, z);
    // Where a component faults, the other component's value is of no meaning.
    const bool same = fault == want.fault &&
                      (fault || (RealBitsEqual(got.re, want.value.re) &&
                                 RealBitsEqual(got.im, want.value.im)));
    if (same) continue;
    std::fprintf(stderr, "fuzz check failed: %s of", f.name);
    Print("", z);
    Print("gave", got);
    std::fprintf(stderr, "%s,", fault ? " (fault)" : "");
    Print("MPC", want.value);
    std::fprintf(stderr, "%s\n", want.fault ? " (fault)" : "");
    std::abort();
  }
  if (numbers::internal::ForcedRoundings() != 0) {
    Print("fuzz check failed: a bracket that 8 words left open, rounded as it stood, for", z);
    std::fprintf(stderr, "\n");
    std::abort();
  }
  return 0;
}
