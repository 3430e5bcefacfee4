// The complex functions on any operand (the first 12 bytes of the input: re, then im) against
// GNU MPC at 300 bits, rounded once to 40 bits under the range rules, with the branches of the
// calculator: LN's imaginary part in [-pi/2, 3 pi/2), SQRT the principal root negated where
// re < 0 and im < 0, the polar phase in (-pi, pi]. Every component and the fault flag must agree.
#include <mpc.h>
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers/complex.h"
#include "tests/numbers/mpfr_oracle.h"

namespace {

constexpr mpfr_prec_t kOraclePrecision = 300;

struct Outcome {
  Complex value;
  bool fault;
};

enum Function { kExp, kLn, kSqrt, kSin, kCos, kSinh, kCosh, kPolar, kFunctions };
const char* const kNames[kFunctions] = {"EXP", "LN", "SQRT", "SIN", "COS", "SINH", "COSH", "POL"};

Outcome Ours(Function f, Complex z) {
  ClearArithmeticFault();
  Complex r{};
  switch (f) {
    case kExp:
      r = ComplexExp(z);
      break;
    case kLn:
      r = ComplexLn(z);
      break;
    case kSqrt:
      r = ComplexSqrt(z);
      break;
    case kSin:
      r = ComplexSin(z);
      break;
    case kCos:
      r = ComplexCos(z);
      break;
    case kSinh:
      r = ComplexSinh(z);
      break;
    case kCosh:
      r = ComplexCosh(z);
      break;
    default: {
      const Polar p = PolarForm(z);
      r = Complex{p.amplitude, p.phase};
    }
  }
  return Outcome{r, ArithmeticFaultRaised()};
}

Outcome Oracle(Function f, Complex z) {
  mpc_t a, w;
  mpc_init2(a, kOraclePrecision);
  mpc_init2(w, kOraclePrecision);
  Real48ToMpfr(z.re, mpc_realref(a));
  Real48ToMpfr(z.im, mpc_imagref(a));
  const bool reNegative = mpfr_sgn(mpc_realref(a)) < 0, imNegative = mpfr_sgn(mpc_imagref(a)) < 0;
  Outcome o{kComplexZero, false};
  if ((f == kLn) && mpc_cmp_si(a, 0) == 0) {
    o.fault = true;  // LN(0+0i)
  } else {
    switch (f) {
      case kExp:
        mpc_exp(w, a, MPC_RNDNN);
        break;
      case kLn:
        mpc_log(w, a, MPC_RNDNN);
        if (reNegative && imNegative) {  // [-pi/2, 3 pi/2): the principal value plus 2 pi
          mpfr_t twoPi;
          mpfr_init2(twoPi, kOraclePrecision);
          mpfr_const_pi(twoPi, MPFR_RNDN);
          mpfr_mul_2ui(twoPi, twoPi, 1, MPFR_RNDN);
          mpfr_add(mpc_imagref(w), mpc_imagref(w), twoPi, MPFR_RNDN);
          mpfr_clear(twoPi);
        }
        break;
      case kSqrt:
        mpc_sqrt(w, a, MPC_RNDNN);
        if (reNegative && imNegative) mpc_neg(w, w, MPC_RNDNN);
        break;
      case kSin:
        mpc_sin(w, a, MPC_RNDNN);
        break;
      case kCos:
        mpc_cos(w, a, MPC_RNDNN);
        break;
      case kSinh:
        mpc_sinh(w, a, MPC_RNDNN);
        break;
      case kCosh:
        mpc_cosh(w, a, MPC_RNDNN);
        break;
      default:
        mpc_abs(mpc_realref(w), a, MPFR_RNDN);
        mpc_arg(mpc_imagref(w), a, MPFR_RNDN);  // (-pi, pi]; 0 for 0+0i
    }
    bool reFault = false, imFault = false;
    o.value.re = MpfrToReal48(mpc_realref(w), &reFault);
    o.value.im = MpfrToReal48(mpc_imagref(w), &imFault);
    o.fault = reFault || imFault;
  }
  mpc_clear(a);
  mpc_clear(w);
  return o;
}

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
  for (int f = 0; f < kFunctions; ++f) {
    const Outcome got = Ours(static_cast<Function>(f), z);
    const Outcome want = Oracle(static_cast<Function>(f), z);
    // Where a component faults, the other component's value is of no meaning.
    const bool same =
        got.fault == want.fault && (got.fault || (RealBitsEqual(got.value.re, want.value.re) &&
                                                  RealBitsEqual(got.value.im, want.value.im)));
    if (same) continue;
    std::fprintf(stderr, "fuzz check failed: %s of", kNames[f]);
    Print("", z);
    Print("gave", got.value);
    std::fprintf(stderr, "%s,", got.fault ? " (fault)" : "");
    Print("MPC", want.value);
    std::fprintf(stderr, "%s\n", want.fault ? " (fault)" : "");
    std::abort();
  }
  return 0;
}
