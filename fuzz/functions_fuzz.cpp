// The complex functions on any operand (the first 12 bytes of the input: re, then im) against
// GNU MPC (tests/numbers/mpc_oracle.h: the exact value rounded once to 40 bits under the range
// rules, on the branches of the calculator), and POW of that operand to the power of the next 12
// bytes where there are 24, and PAR of the two. Every component and the fault flag must agree.
#include <mpc.h>
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers/complex.h"
#include "numbers/engineering.h"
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
    {"ASIN", ComplexFunctionId::kAsin, ComplexAsin},
    {"ACOS", ComplexFunctionId::kAcos, ComplexAcos},
    {"TOPOLD", ComplexFunctionId::kPolarDegrees, PolarDegreesAsComplex},
    {"TOREC", ComplexFunctionId::kFromPolar, FromPolarOfParts},
    {"TORECD", ComplexFunctionId::kFromPolarDegrees, FromPolarDegreesOfParts},
    {"LOG10", ComplexFunctionId::kLog10, ComplexLog10},
    {"DB", ComplexFunctionId::kFieldDecibels, FieldDecibelsAsComplex},
    {"DBP", ComplexFunctionId::kPowerDecibels, PowerDecibelsAsComplex},
    {"UNDB", ComplexFunctionId::kFromFieldDecibels, FromFieldDecibels},
    {"UNDBP", ComplexFunctionId::kFromPowerDecibels, FromPowerDecibels},
};

void Fail(const char* name, Complex z, Complex got, bool fault, const ExpectedComplex& want);

bool Agrees(Complex got, bool fault, const ExpectedComplex& want) {
  // Where a component faults, the other component's value is of no meaning.
  return fault == want.fault &&
         (fault || (RealBitsEqual(got.re, want.value.re) && RealBitsEqual(got.im, want.value.im)));
}

void Print(const char* what, Complex z) {
  std::fprintf(stderr, " %s ", what);
  for (std::uint8_t byte : z.re.bytes) std::fprintf(stderr, "%02X", byte);
  std::fprintf(stderr, " ");
  for (std::uint8_t byte : z.im.bytes) std::fprintf(stderr, "%02X", byte);
}

void Fail(const char* name, Complex z, Complex got, bool fault, const ExpectedComplex& want) {
  std::fprintf(stderr, "fuzz check failed: %s of", name);
  Print("", z);
  Print("gave", got);
  std::fprintf(stderr, "%s,", fault ? " (fault)" : "");
  Print("MPC", want.value);
  std::fprintf(stderr, "%s\n", want.fault ? " (fault)" : "");
  std::abort();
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
    if (!Agrees(got, fault, want)) Fail(f.name, z, got, fault, want);
  }
  if (size >= 24) {
    Complex w;
    std::memcpy(w.re.bytes, data + 12, 6);
    std::memcpy(w.im.bytes, data + 18, 6);
    ClearArithmeticFault();
    const Complex got = ComplexPow(z, w);
    const bool fault = ArithmeticFaultRaised();
    const ExpectedComplex want = oracle.PowerOf(z, w);
    if (!Agrees(got, fault, want)) {
      Print("exponent", w);
      Fail("POW", z, got, fault, want);
    }
    ClearArithmeticFault();
    const Complex parallel = ComplexParallel(z, w);
    const bool parallelFault = ArithmeticFaultRaised();
    const ExpectedComplex wantParallel = oracle.ParallelOf(z, w);
    if (!Agrees(parallel, parallelFault, wantParallel)) {
      Print("with", w);
      Fail("PAR", z, parallel, parallelFault, wantParallel);
    }
  }
  return 0;
}
