// Nanoseconds per call of the Real48 routines beside hardware double, GNU MPFR and GNU MPC at 40
// bits, strtod and snprintf, on the same operands, followed by a table of the speed goals:
//   basic operation    at most 8 x double, at least 3 x faster than MPFR
//   elementary         at least 10 x faster than MPFR
//   complex function   at most 400 ns, at least 5 x faster than MPC (moderate arguments; the
//                      whole range is reported beside them)
//   words of magnitude, phase, polar forms, powers, tangents, inverses, the parallel, decibels
//   and LOG10: at most 600 ns
//                      (POW 1,200 ns), at least 5 x faster than MPC (or MPFR where the result is
//                      real) at 40 bits
//   ParseReal          no slower than strtod
//   FormatReal         at least 2 x as fast as snprintf("%.10E")
// Every loop walks through 1024 prepared operands so that nothing folds into a constant; complex
// operands are prepared as the stack holds them, as MPC's are prepared as its own numbers.
// --goals_only prints the table of goals alone, with the ratios, and none of the runs.
#include <benchmark/benchmark.h>
#include <mpc.h>
#include <mpfr.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/complex.h"
#include "numbers/elementary.h"
#include "numbers/engineering.h"
#include "numbers/real48.h"
#include "numbers/text_forms.h"
#include "tests/numbers/complex_adapters.h"
#include "tests/numbers/real48_conversions.h"

namespace {

constexpr std::size_t kCount = 1024;  // a power of two
constexpr std::size_t kMask = kCount - 1;

// One operand set in every representation.
struct Operands {
  Real48 real[kCount];
  double hardware[kCount];
  mpfr_t multi[kCount];
};

void Fill(Operands& set, std::uint64_t seed, double low, double high, bool logScale) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> uniform(low, high);
  std::bernoulli_distribution negative(0.5);
  for (std::size_t i = 0; i < kCount; ++i) {
    double v = logScale ? std::exp(uniform(rng)) * (negative(rng) ? -1 : 1) : uniform(rng);
    set.real[i] = RealFromLongDouble(v);
    v = static_cast<double>(RealToLongDouble(set.real[i]));  // the same value everywhere
    set.hardware[i] = v;
    mpfr_init2(set.multi[i], 40);
    mpfr_set_d(set.multi[i], v, MPFR_RNDN);
  }
}

// Complex operands, made from two operand sets: as the calculator holds them on its stack, and for
// MPC.
struct ComplexOperands {
  Complex complex[kCount];
  mpc_t multi[kCount];
};

void Fill(ComplexOperands& set, const Operands& re, const Operands& im) {
  for (std::size_t i = 0; i < kCount; ++i) {
    set.complex[i] = Complex{re.real[i], im.real[i]};
    mpc_init2(set.multi[i], 40);
    mpc_set_fr_fr(set.multi[i], re.multi[i], im.multi[i], MPC_RNDNN);
  }
}

struct AllOperands {
  Operands a, b;      // |x| from about 1E-9 to 1E9, either sign
  Operands positive;  // for roots and logarithms
  Operands exponent;  // -80 .. 80
  Operands angle;     // -10 .. 10
  // The complex functions' arguments: moderate components (|x| from about 0.05 to 10, either
  // sign), and components over the whole range (2^-125 to 2^124).
  Operands moderateRe, moderateIm, wholeRe, wholeIm;
  ComplexOperands moderate, whole;
  AllOperands() {
    Fill(a, 1, -20, 20, true);
    Fill(b, 2, -20, 20, true);
    Fill(positive, 3, -40, 40, true);
    for (std::size_t i = 0; i < kCount; ++i) {
      positive.real[i] = RealAbs(positive.real[i]);
      positive.hardware[i] = std::fabs(positive.hardware[i]);
      mpfr_abs(positive.multi[i], positive.multi[i], MPFR_RNDN);
    }
    Fill(exponent, 4, -80, 80, false);
    Fill(angle, 5, -10, 10, false);
    Fill(moderateRe, 6, -3, 2.3, true);
    Fill(moderateIm, 7, -3, 2.3, true);
    Fill(wholeRe, 8, -87, 86, true);
    Fill(wholeIm, 9, -87, 86, true);
    Fill(moderate, moderateRe, moderateIm);
    Fill(whole, wholeRe, wholeIm);
  }
};

const AllOperands& Data() {
  static const AllOperands data;
  return data;
}

}  // namespace

// Results are stored into arrays, as callers store them into their stacks and stores, followed by
// a compiler barrier. The arrays have external linkage, so the compiler must do every store, and
// stores a result as a caller would (benchmark::DoNotOptimize on a Real48 may not).
namespace bench_results {
Real48 realOut[1024];
double hardwareOut[1024];
Complex complexOut[1024];
std::complex<double> hardwareComplexOut[1024];
}  // namespace bench_results

namespace {

using namespace bench_results;

// The bare cost of calling a routine that takes and gives Real48 values, for reading the figures.
__attribute__((noinline)) Real48 FirstOperand(Real48 a, Real48) { return a; }

std::size_t Next(std::size_t i) { return (i + 1) & kMask; }

// Runs body(i) once per iteration, i walking through the prepared operands, each run followed by
// a compiler barrier.
template <typename Body>
void EachOperand(benchmark::State& state, Body body) {
  std::size_t i = 0;
  for (auto _ : state) {
    body(i);
    benchmark::ClobberMemory();
    i = Next(i);
  }
}

// ---- Basic operations ------------------------------------------------------------------------

template <Real48 (*kOp)(Real48, Real48)>
void Real48Binary(benchmark::State& state) {
  const AllOperands& d = Data();
  EachOperand(state, [&](std::size_t i) { realOut[i] = kOp(d.a.real[i], d.b.real[i]); });
}

template <typename Op>
void DoubleBinary(benchmark::State& state) {
  const AllOperands& d = Data();
  EachOperand(state,
              [&](std::size_t i) { hardwareOut[i] = Op()(d.a.hardware[i], d.b.hardware[i]); });
}

template <int (*kOp)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)>
void MpfrBinary(benchmark::State& state) {
  const AllOperands& d = Data();
  mpfr_t r;
  mpfr_init2(r, 40);
  EachOperand(state, [&](std::size_t i) { kOp(r, d.a.multi[i], d.b.multi[i], MPFR_RNDN); });
  mpfr_clear(r);
}

// ---- Functions of one argument ---------------------------------------------------------------

enum class Argument { kPositive, kExponent, kAngle };

const Operands& ArgumentsOf(Argument which) {
  const AllOperands& d = Data();
  switch (which) {
    case Argument::kPositive: return d.positive;
    case Argument::kExponent: return d.exponent;
    case Argument::kAngle: return d.angle;
  }
  return d.positive;
}

template <Real48 (*kFunction)(Real48), Argument kWhich>
void Real48Unary(benchmark::State& state) {
  const Operands& x = ArgumentsOf(kWhich);
  EachOperand(state, [&](std::size_t i) { realOut[i] = kFunction(x.real[i]); });
}

template <double (*kFunction)(double), Argument kWhich>
void DoubleUnary(benchmark::State& state) {
  const Operands& x = ArgumentsOf(kWhich);
  EachOperand(state, [&](std::size_t i) { hardwareOut[i] = kFunction(x.hardware[i]); });
}

template <int (*kFunction)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), Argument kWhich>
void MpfrUnary(benchmark::State& state) {
  const Operands& x = ArgumentsOf(kWhich);
  mpfr_t r;
  mpfr_init2(r, 40);
  EachOperand(state, [&](std::size_t i) { kFunction(r, x.multi[i], MPFR_RNDN); });
  mpfr_clear(r);
}

double HardwareSqrt(double x) { return std::sqrt(x); }
double HardwareExp(double x) { return std::exp(x); }
double HardwareLog(double x) { return std::log(x); }
double HardwareSin(double x) { return std::sin(x); }

// ---- Text forms ------------------------------------------------------------------------------

// Texts as users type them (short) and as the calculator shows them (twelve digits).
struct Texts {
  char text[kCount][24];
  std::size_t length[kCount];
};

struct AllTexts {
  Texts typed, shown;
  AllTexts() {
    const char* typedForms[] = {"3", "-2.5", "12", "0.001", "1E10", "-7.25E-3", "100", ".5"};
    const AllOperands& d = Data();
    for (std::size_t i = 0; i < kCount; ++i) {
      std::snprintf(typed.text[i], sizeof typed.text[i], "%s", typedForms[(i * 5) % 8]);
      std::snprintf(shown.text[i], sizeof shown.text[i], "%.11E", d.a.hardware[i]);
      typed.length[i] = std::char_traits<char>::length(typed.text[i]);
      shown.length[i] = std::char_traits<char>::length(shown.text[i]);
    }
  }
};

const Texts& TextsOf(bool shown) {
  static const AllTexts texts;
  return shown ? texts.shown : texts.typed;
}

template <bool kShown>
void Real48Parse(benchmark::State& state) {
  const Texts& t = TextsOf(kShown);
  EachOperand(state, [&](std::size_t i) {
    const RealParse parse = ParseReal(std::string_view(t.text[i], t.length[i]));
    realOut[i] = parse.value;
    benchmark::DoNotOptimize(parse.errorPosition);
  });
}

void Real48Format(benchmark::State& state) {
  const AllOperands& d = Data();
  EachOperand(state, [&](std::size_t i) { benchmark::DoNotOptimize(FormatReal(d.a.real[i])); });
}

template <bool kShown>
void Strtod(benchmark::State& state) {
  const Texts& t = TextsOf(kShown);
  EachOperand(state, [&](std::size_t i) {
    char* end = nullptr;
    hardwareOut[i] = std::strtod(t.text[i], &end);
    benchmark::DoNotOptimize(end);
  });
}

void Snprintf(benchmark::State& state) {
  const AllOperands& d = Data();
  char out[32];
  EachOperand(state, [&](std::size_t i) {
    std::snprintf(out, sizeof out, "%.10E", d.a.hardware[i]);
    benchmark::DoNotOptimize(out);
  });
}

// ---- Complex routines ------------------------------------------------------------------------

using HardwareComplex = std::complex<double>;

template <typename Kind>
Kind ComplexOperand(const Operands& re, const Operands& im, std::size_t i);
template <>
Complex ComplexOperand<Complex>(const Operands& re, const Operands& im, std::size_t i) {
  return Complex{re.real[i], im.real[i]};
}
template <>
HardwareComplex ComplexOperand<HardwareComplex>(const Operands& re, const Operands& im,
                                                std::size_t i) {
  return HardwareComplex(re.hardware[i], im.hardware[i]);
}

template <Complex (*kOp)(Complex, Complex)>
void Real48ComplexBinary(benchmark::State& state) {
  const AllOperands& d = Data();
  EachOperand(state, [&](std::size_t i) {
    complexOut[i] =
        kOp(ComplexOperand<Complex>(d.a, d.b, i), ComplexOperand<Complex>(d.b, d.a, Next(i)));
  });
}

enum class ComplexArguments { kModerate, kWholeRange };

struct ComplexSet {
  const Operands& re;
  const Operands& im;
  const ComplexOperands& multi;
};
ComplexSet ComplexArgumentsOf(ComplexArguments which) {
  const AllOperands& d = Data();
  if (which == ComplexArguments::kModerate) return {d.moderateRe, d.moderateIm, d.moderate};
  return {d.wholeRe, d.wholeIm, d.whole};
}

// Complex functions are out of line: a call through a pointer costs them nothing more.
void Real48ComplexUnary(benchmark::State& state, Complex (*function)(Complex),
                        ComplexArguments which) {
  const ComplexSet z = ComplexArgumentsOf(which);
  EachOperand(state, [&](std::size_t i) { complexOut[i] = function(z.multi.complex[i]); });
}

// The words with a real result (ABS, ARG), storing it as a real.
void Real48ComplexToReal(benchmark::State& state, Real48 (*function)(Complex),
                         ComplexArguments which) {
  const ComplexSet z = ComplexArgumentsOf(which);
  EachOperand(state, [&](std::size_t i) { realOut[i] = function(z.multi.complex[i]); });
}

using MpcFunction = int (*)(mpc_ptr, mpc_srcptr, mpc_rnd_t);

// GNU MPC at 40 bits, each component rounded to nearest.
void MpcUnary(benchmark::State& state, MpcFunction function, ComplexArguments which) {
  const ComplexSet z = ComplexArgumentsOf(which);
  mpc_t r;
  mpc_init2(r, 40);
  EachOperand(state, [&](std::size_t i) { function(r, z.multi.multi[i], MPC_RNDNN); });
  mpc_clear(r);
}

// The polar form in MPC's terms: the amplitude and the argument.
int MpcPolar(mpc_ptr r, mpc_srcptr z, mpc_rnd_t) {
  return mpc_abs(mpc_realref(r), z, MPFR_RNDN) | mpc_arg(mpc_imagref(r), z, MPFR_RNDN);
}

// The words of magnitude, phase and polar forms in MPC's and MPFR's terms, at 40 bits: the real
// results in the real part.
int MpcAbs(mpc_ptr r, mpc_srcptr z, mpc_rnd_t) { return mpc_abs(mpc_realref(r), z, MPFR_RNDN); }
int MpcArg(mpc_ptr r, mpc_srcptr z, mpc_rnd_t) { return mpc_arg(mpc_realref(r), z, MPFR_RNDN); }
int MpcPolarDegrees(mpc_ptr r, mpc_srcptr z, mpc_rnd_t) {
  return mpc_abs(mpc_realref(r), z, MPFR_RNDN) |
         mpfr_atan2u(mpc_imagref(r), mpc_imagref(z), mpc_realref(z), 360, MPFR_RNDN);
}
// amplitude (cos, sin) of the phase: one sine and cosine, two products.
template <bool kDegrees>
int MpcFromPolar(mpc_ptr r, mpc_srcptr z, mpc_rnd_t) {
  if (kDegrees) {
    mpfr_cosu(mpc_realref(r), mpc_imagref(z), 360, MPFR_RNDN);
    mpfr_sinu(mpc_imagref(r), mpc_imagref(z), 360, MPFR_RNDN);
  } else {
    mpfr_sin_cos(mpc_imagref(r), mpc_realref(r), mpc_imagref(z), MPFR_RNDN);
  }
  return mpfr_mul(mpc_realref(r), mpc_realref(r), mpc_realref(z), MPFR_RNDN) |
         mpfr_mul(mpc_imagref(r), mpc_imagref(r), mpc_realref(z), MPFR_RNDN);
}

// The decibels and LOG10 in MPC's and MPFR's terms at 40 bits: the modulus, its decimal logarithm
// and the factor; z times ln 10 / d (to 40 bits) and its exponential.
template <unsigned kFactor>
int MpcDecibels(mpc_ptr r, mpc_srcptr z, mpc_rnd_t) {
  mpc_abs(mpc_realref(r), z, MPFR_RNDN);
  mpfr_log10(mpc_realref(r), mpc_realref(r), MPFR_RNDN);
  return mpfr_mul_ui(mpc_realref(r), mpc_realref(r), kFactor, MPFR_RNDN);
}
template <unsigned kDivisor>
int MpcFromDecibels(mpc_ptr r, mpc_srcptr z, mpc_rnd_t) {
  static const struct Scale {
    mpfr_t c;
    Scale() {
      mpfr_init2(c, 40);
      mpfr_set_ui(c, 10, MPFR_RNDN);
      mpfr_log(c, c, MPFR_RNDN);
      mpfr_div_ui(c, c, kDivisor, MPFR_RNDN);
    }
  } scale;
  mpc_mul_fr(r, z, scale.c, MPC_RNDNN);
  return mpc_exp(r, r, MPC_RNDNN);
}

// PAR of each operand with the next of the set, beside MPC's product, sum and quotient at 40 bits.
void Real48Parallel(benchmark::State& state, ComplexArguments which) {
  const ComplexSet z = ComplexArgumentsOf(which);
  EachOperand(state, [&](std::size_t i) {
    complexOut[i] = ComplexParallel(ComplexOperand<Complex>(z.re, z.im, i),
                                    ComplexOperand<Complex>(z.re, z.im, Next(i)));
  });
}
void MpcParallel(benchmark::State& state, ComplexArguments which) {
  const ComplexSet z = ComplexArgumentsOf(which);
  mpc_t r, sum;
  mpc_init2(r, 40);
  mpc_init2(sum, 40);
  EachOperand(state, [&](std::size_t i) {
    mpc_mul(r, z.multi.multi[i], z.multi.multi[Next(i)], MPC_RNDNN);
    mpc_add(sum, z.multi.multi[i], z.multi.multi[Next(i)], MPC_RNDNN);
    mpc_div(r, r, sum, MPC_RNDNN);
  });
  mpc_clear(r);
  mpc_clear(sum);
}

// POW on moderate bases and exponents (the exponent the next operand of the set), beside mpc_pow.
void Real48Power(benchmark::State& state, ComplexArguments which) {
  const ComplexSet z = ComplexArgumentsOf(which);
  EachOperand(state, [&](std::size_t i) {
    complexOut[i] = ComplexPow(ComplexOperand<Complex>(z.re, z.im, i),
                               ComplexOperand<Complex>(z.re, z.im, Next(i)));
  });
}
void MpcPower(benchmark::State& state, ComplexArguments which) {
  const ComplexSet z = ComplexArgumentsOf(which);
  mpc_t r;
  mpc_init2(r, 40);
  EachOperand(state, [&](std::size_t i) {
    mpc_pow(r, z.multi.multi[i], z.multi.multi[Next(i)], MPC_RNDNN);
  });
  mpc_clear(r);
}

template <typename Op>
void DoubleComplexBinary(benchmark::State& state) {
  const AllOperands& d = Data();
  EachOperand(state, [&](std::size_t i) {
    hardwareComplexOut[i] = Op()(ComplexOperand<HardwareComplex>(d.a, d.b, i),
                                 ComplexOperand<HardwareComplex>(d.b, d.a, Next(i)));
  });
}

HardwareComplex HardwareComplexExp(HardwareComplex z) { return std::exp(z); }
HardwareComplex HardwareComplexLog(HardwareComplex z) { return std::log(z); }

template <HardwareComplex (*kFunction)(HardwareComplex)>
void DoubleComplexUnary(benchmark::State& state) {
  const ComplexSet z = ComplexArgumentsOf(ComplexArguments::kModerate);
  EachOperand(state, [&](std::size_t i) {
    hardwareComplexOut[i] = kFunction(ComplexOperand<HardwareComplex>(z.re, z.im, i));
  });
}

// MPFR has no complex type: the textbook formulas, each step at 40 bits.
class MpfrComplexScratch {
 public:
  MpfrComplexScratch() { mpfr_inits2(40, re_, im_, t_, u_, v_, nullptr); }
  ~MpfrComplexScratch() { mpfr_clears(re_, im_, t_, u_, v_, nullptr); }
  MpfrComplexScratch(const MpfrComplexScratch&) = delete;
  MpfrComplexScratch& operator=(const MpfrComplexScratch&) = delete;

  void Mul(mpfr_srcptr a, mpfr_srcptr b, mpfr_srcptr c, mpfr_srcptr d) {
    mpfr_mul(t_, a, c, MPFR_RNDN);
    mpfr_mul(u_, b, d, MPFR_RNDN);
    mpfr_sub(re_, t_, u_, MPFR_RNDN);
    mpfr_mul(t_, a, d, MPFR_RNDN);
    mpfr_mul(u_, b, c, MPFR_RNDN);
    mpfr_add(im_, t_, u_, MPFR_RNDN);
  }
  void Div(mpfr_srcptr a, mpfr_srcptr b, mpfr_srcptr c, mpfr_srcptr d) {
    mpfr_mul(t_, c, c, MPFR_RNDN);
    mpfr_mul(u_, d, d, MPFR_RNDN);
    mpfr_add(v_, t_, u_, MPFR_RNDN);  // |divisor|^2
    mpfr_mul(t_, a, c, MPFR_RNDN);
    mpfr_mul(u_, b, d, MPFR_RNDN);
    mpfr_add(re_, t_, u_, MPFR_RNDN);
    mpfr_div(re_, re_, v_, MPFR_RNDN);
    mpfr_mul(t_, b, c, MPFR_RNDN);
    mpfr_mul(u_, a, d, MPFR_RNDN);
    mpfr_sub(im_, t_, u_, MPFR_RNDN);
    mpfr_div(im_, im_, v_, MPFR_RNDN);
  }
  void Exp(mpfr_srcptr a, mpfr_srcptr b) {
    mpfr_exp(t_, a, MPFR_RNDN);
    mpfr_sin_cos(u_, v_, b, MPFR_RNDN);
    mpfr_mul(re_, t_, v_, MPFR_RNDN);
    mpfr_mul(im_, t_, u_, MPFR_RNDN);
  }
  void Log(mpfr_srcptr a, mpfr_srcptr b) {
    mpfr_hypot(t_, a, b, MPFR_RNDN);
    mpfr_log(re_, t_, MPFR_RNDN);
    mpfr_atan2(im_, b, a, MPFR_RNDN);
  }
  mpfr_srcptr re() const { return re_; }

 private:
  mpfr_t re_, im_, t_, u_, v_;
};

enum class ComplexRoutine { kMul, kDiv, kExp, kLog };

template <ComplexRoutine kRoutine>
void MpfrComplex(benchmark::State& state) {
  const AllOperands& d = Data();
  MpfrComplexScratch scratch;
  EachOperand(state, [&](std::size_t i) {
    const std::size_t j = Next(i);
    switch (kRoutine) {
      case ComplexRoutine::kMul:
        scratch.Mul(d.a.multi[i], d.b.multi[i], d.b.multi[j], d.a.multi[j]);
        break;
      case ComplexRoutine::kDiv:
        scratch.Div(d.a.multi[i], d.b.multi[i], d.b.multi[j], d.a.multi[j]);
        break;
      case ComplexRoutine::kExp: scratch.Exp(d.moderateRe.multi[i], d.moderateIm.multi[i]); break;
      case ComplexRoutine::kLog: scratch.Log(d.moderateRe.multi[i], d.moderateIm.multi[i]); break;
    }
  });
}

// ---- Registration and the table of goals -----------------------------------------------------

struct Goal {
  const char* routine;  // benchmark names are routine/kind
  const char* kind;     // the kind compared with Real48, or kNanoseconds
  double factor;        // Real48 time <= factor * other time, or <= factor ns
  const char* wording;
};

constexpr const char* kNanoseconds = "ns";
constexpr double kReportedOnly = 0;  // a factor of 0: the ratio is shown, with no goal

const Goal kGoals[] = {
    {"add", "double", 8, "at most 8 x double"},
    {"add", "MPFR40", 1.0 / 3, "3 x faster than MPFR"},
    {"mul", "double", 8, "at most 8 x double"},
    {"mul", "MPFR40", 1.0 / 3, "3 x faster than MPFR"},
    {"div", "double", 8, "at most 8 x double"},
    {"div", "MPFR40", 1.0 / 3, "3 x faster than MPFR"},
    {"sqrt", "double", 8, "at most 8 x double"},
    {"sqrt", "MPFR40", 1.0 / 3, "3 x faster than MPFR"},
    {"exp", "MPFR40", 0.1, "10 x faster than MPFR"},
    {"ln", "MPFR40", 0.1, "10 x faster than MPFR"},
    {"sin", "MPFR40", 0.1, "10 x faster than MPFR"},
    {"parse_typed", "strtod", 1, "no slower than strtod"},
    {"parse_shown", "strtod", 1, "no slower than strtod"},
    {"format", "snprintf", 0.5, "2 x as fast as snprintf"},
    {"complex_exp", kNanoseconds, 400, "at most 400 ns"},
    {"complex_exp", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_ln", kNanoseconds, 400, "at most 400 ns"},
    {"complex_ln", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_sqrt", kNanoseconds, 400, "at most 400 ns"},
    {"complex_sqrt", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_sin", kNanoseconds, 400, "at most 400 ns"},
    {"complex_sin", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_cos", kNanoseconds, 400, "at most 400 ns"},
    {"complex_cos", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_sinh", kNanoseconds, 400, "at most 400 ns"},
    {"complex_sinh", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_cosh", kNanoseconds, 400, "at most 400 ns"},
    {"complex_cosh", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_polar", kNanoseconds, 400, "at most 400 ns"},
    {"complex_polar", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_abs", kNanoseconds, 600, "at most 600 ns"},
    {"complex_abs", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_arg", kNanoseconds, 600, "at most 600 ns"},
    {"complex_arg", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_topold", kNanoseconds, 600, "at most 600 ns"},
    {"complex_topold", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_torec", kNanoseconds, 600, "at most 600 ns"},
    {"complex_torec", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_torecd", kNanoseconds, 600, "at most 600 ns"},
    {"complex_torecd", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_tan", kNanoseconds, 600, "at most 600 ns"},
    {"complex_tan", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_tanh", kNanoseconds, 600, "at most 600 ns"},
    {"complex_tanh", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_atan", kNanoseconds, 600, "at most 600 ns"},
    {"complex_atan", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_pow", kNanoseconds, 1200, "at most 1,200 ns"},
    {"complex_pow", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_asin", kNanoseconds, 600, "at most 600 ns"},
    {"complex_asin", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_acos", kNanoseconds, 600, "at most 600 ns"},
    {"complex_acos", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_par", kNanoseconds, 600, "at most 600 ns"},
    {"complex_par", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_db", kNanoseconds, 600, "at most 600 ns"},
    {"complex_db", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_dbp", kNanoseconds, 600, "at most 600 ns"},
    {"complex_dbp", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_undb", kNanoseconds, 600, "at most 600 ns"},
    {"complex_undb", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_undbp", kNanoseconds, 600, "at most 600 ns"},
    {"complex_undbp", "MPC40", 0.2, "5 x faster than MPC"},
    {"complex_log10", kNanoseconds, 600, "at most 600 ns"},
    {"complex_log10", "MPC40", 0.2, "5 x faster than MPC"},
    {"whole_exp", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_ln", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_sqrt", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_sin", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_cos", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_sinh", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_cosh", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_polar", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_abs", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_arg", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_topold", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_torec", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_torecd", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_tan", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_tanh", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_atan", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_pow", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_asin", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_acos", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_par", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_db", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_dbp", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_undb", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_undbp", "MPC40", kReportedOnly, "whole range, reported"},
    {"whole_log10", "MPC40", kReportedOnly, "whole range, reported"},
};

// Records the time per iteration of every run beside the usual console output (or, quiet,
// instead of it).
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  // Coloured only on a terminal: a file or a pipe gets plain text.
  explicit RecordingReporter(bool quiet)
      : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), quiet_(quiet) {}
  bool ReportContext(const Context& context) override {
    return quiet_ || ConsoleReporter::ReportContext(context);
  }
  // The goals are judged on the fastest repetition: on a shared machine the others measure the
  // neighbours as much as the routine.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
        nanoseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    if (!quiet_) ConsoleReporter::ReportRuns(runs);
  }
  void PrintGoals() const {
    std::printf("\nGoals, on the fastest of the repetitions:\n");
    std::printf("%-14s %-9s %10s %10s %8s  %s\n", "routine", "versus", "Real48 ns", "other ns",
                "ratio", "goal");
    for (const Goal& goal : kGoals) {
      const auto mine = nanoseconds_.find(std::string(goal.routine) + "/Real48");
      if (mine == nanoseconds_.end()) continue;
      if (goal.kind == kNanoseconds) {
        std::printf("%-14s %-9s %10.2f %10s %8s  %-24s %s\n", goal.routine, "", mine->second, "",
                    "", goal.wording, mine->second <= goal.factor ? "met" : "MISSED");
        continue;
      }
      const auto other = nanoseconds_.find(std::string(goal.routine) + "/" + goal.kind);
      if (other == nanoseconds_.end()) continue;
      const double ratio = mine->second / other->second;
      const char* verdict = goal.factor == kReportedOnly ? ""
                            : ratio <= goal.factor       ? "met"
                                                         : "MISSED";
      std::printf("%-14s %-9s %10.2f %10.2f %8.3f  %-24s %s\n", goal.routine, goal.kind,
                  mine->second, other->second, ratio, goal.wording, verdict);
    }
  }

 private:
  bool quiet_;
  std::map<std::string, double> nanoseconds_;
};

struct Plus {
  double operator()(double a, double b) const { return a + b; }
};
struct Times {
  double operator()(double a, double b) const { return a * b; }
};
struct Over {
  double operator()(double a, double b) const { return a / b; }
};
struct ComplexTimes {
  HardwareComplex operator()(HardwareComplex a, HardwareComplex b) const { return a * b; }
};
struct ComplexOver {
  HardwareComplex operator()(HardwareComplex a, HardwareComplex b) const { return a / b; }
};

double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

// How long and how often each routine is measured: the figures, or (--smoke) one short run of
// each, which shows only that every benchmark still builds and runs, or (--iterations N) exactly
// N calls, once, for counting instructions (bench/instruction_counts.sh).
struct Measuring {
  double minSeconds = 0.05;
  int repetitions = 7;
  long iterations = 0;  // when not 0: exactly this many, once
};
Measuring measuring;

template <typename Run>
void Register(const char* name, Run run) {
  if (measuring.iterations > 0) {
    benchmark::RegisterBenchmark(name, run)->Iterations(measuring.iterations)->Repetitions(1);
    return;
  }
  benchmark::RegisterBenchmark(name, run)
      ->Unit(benchmark::kNanosecond)
      ->MinTime(measuring.minSeconds)
      ->Repetitions(measuring.repetitions)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", Fastest);
}

// Each complex function on the moderate arguments (complex_*) and over the whole range (whole_*),
// beside MPC on the same arguments.
void RegisterComplexFunctions() {
  const struct {
    const char* name;
    Complex (*ours)(Complex);
    MpcFunction mpc;
  } functions[] = {{"exp", ComplexExp, mpc_exp},
                   {"ln", ComplexLn, mpc_log},
                   {"sqrt", ComplexSqrt, mpc_sqrt},
                   {"sin", ComplexSin, mpc_sin},
                   {"cos", ComplexCos, mpc_cos},
                   {"sinh", ComplexSinh, mpc_sinh},
                   {"cosh", ComplexCosh, mpc_cosh},
                   {"polar", PolarAsComplex, MpcPolar},
                   {"topold", PolarDegreesAsComplex, MpcPolarDegrees},
                   {"torec", FromPolarOfParts, MpcFromPolar<false>},
                   {"torecd", FromPolarDegreesOfParts, MpcFromPolar<true>},
                   {"tan", ComplexTan, mpc_tan},
                   {"tanh", ComplexTanh, mpc_tanh},
                   {"atan", ComplexAtan, mpc_atan},
                   {"asin", ComplexAsin, mpc_asin},
                   {"acos", ComplexAcos, mpc_acos},
                   {"log10", ComplexLog10, mpc_log10},
                   {"undb", FromFieldDecibels, MpcFromDecibels<20>},
                   {"undbp", FromPowerDecibels, MpcFromDecibels<10>}};
  const struct {
    const char* name;
    Real48 (*ours)(Complex);
    MpcFunction mpc;
  } realResults[] = {{"abs", ComplexAbs, MpcAbs},
                     {"arg", ComplexArg, MpcArg},
                     {"db", FieldDecibels, MpcDecibels<20>},
                     {"dbp", PowerDecibels, MpcDecibels<10>}};
  const std::pair<const char*, ComplexArguments> sets[] = {
      {"complex_", ComplexArguments::kModerate}, {"whole_", ComplexArguments::kWholeRange}};
  for (const auto& [prefix, which] : sets) {
    for (const auto& f : functions) {
      const std::string name = std::string(prefix) + f.name;
      Register((name + "/Real48").c_str(),
               [ours = f.ours, which](benchmark::State& s) { Real48ComplexUnary(s, ours, which); });
      Register((name + "/MPC40").c_str(),
               [mpc = f.mpc, which](benchmark::State& s) { MpcUnary(s, mpc, which); });
    }
    for (const auto& f : realResults) {
      const std::string name = std::string(prefix) + f.name;
      Register((name + "/Real48").c_str(), [ours = f.ours, which](benchmark::State& s) {
        Real48ComplexToReal(s, ours, which);
      });
      Register((name + "/MPC40").c_str(),
               [mpc = f.mpc, which](benchmark::State& s) { MpcUnary(s, mpc, which); });
    }
    const std::string pow = std::string(prefix) + "pow";
    Register((pow + "/Real48").c_str(), [which](benchmark::State& s) { Real48Power(s, which); });
    Register((pow + "/MPC40").c_str(), [which](benchmark::State& s) { MpcPower(s, which); });
    const std::string par = std::string(prefix) + "par";
    Register((par + "/Real48").c_str(), [which](benchmark::State& s) { Real48Parallel(s, which); });
    Register((par + "/MPC40").c_str(), [which](benchmark::State& s) { MpcParallel(s, which); });
  }
}

void RegisterAll() {
  Register("call/Real48", Real48Binary<FirstOperand>);
  Register("add/Real48", Real48Binary<RealAdd>);
  Register("add/double", DoubleBinary<Plus>);
  Register("add/MPFR40", MpfrBinary<mpfr_add>);
  Register("mul/Real48", Real48Binary<RealMul>);
  Register("mul/double", DoubleBinary<Times>);
  Register("mul/MPFR40", MpfrBinary<mpfr_mul>);
  Register("div/Real48", Real48Binary<RealDiv>);
  Register("div/double", DoubleBinary<Over>);
  Register("div/MPFR40", MpfrBinary<mpfr_div>);
  Register("sqrt/Real48", Real48Unary<RealSqrt, Argument::kPositive>);
  Register("sqrt/double", DoubleUnary<HardwareSqrt, Argument::kPositive>);
  Register("sqrt/MPFR40", MpfrUnary<mpfr_sqrt, Argument::kPositive>);
  Register("exp/Real48", Real48Unary<RealExp, Argument::kExponent>);
  Register("ln/Real48", Real48Unary<RealLn, Argument::kPositive>);
  Register("sin/Real48", Real48Unary<RealSin, Argument::kAngle>);
  Register("exp/double", DoubleUnary<HardwareExp, Argument::kExponent>);
  Register("exp/MPFR40", MpfrUnary<mpfr_exp, Argument::kExponent>);
  Register("ln/double", DoubleUnary<HardwareLog, Argument::kPositive>);
  Register("ln/MPFR40", MpfrUnary<mpfr_log, Argument::kPositive>);
  Register("sin/double", DoubleUnary<HardwareSin, Argument::kAngle>);
  Register("sin/MPFR40", MpfrUnary<mpfr_sin, Argument::kAngle>);
  Register("parse_typed/Real48", Real48Parse<false>);
  Register("parse_shown/Real48", Real48Parse<true>);
  Register("format/Real48", Real48Format);
  Register("parse_typed/strtod", Strtod<false>);
  Register("parse_shown/strtod", Strtod<true>);
  Register("format/snprintf", Snprintf);
  Register("complex_mul/Real48", Real48ComplexBinary<ComplexMul>);
  Register("complex_div/Real48", Real48ComplexBinary<ComplexDiv>);
  RegisterComplexFunctions();
  Register("complex_mul/double", DoubleComplexBinary<ComplexTimes>);
  Register("complex_mul/MPFR40", MpfrComplex<ComplexRoutine::kMul>);
  Register("complex_div/double", DoubleComplexBinary<ComplexOver>);
  Register("complex_div/MPFR40", MpfrComplex<ComplexRoutine::kDiv>);
  Register("complex_exp/double", DoubleComplexUnary<HardwareComplexExp>);
  Register("complex_exp/MPFR40", MpfrComplex<ComplexRoutine::kExp>);
  Register("complex_ln/double", DoubleComplexUnary<HardwareComplexLog>);
  Register("complex_ln/MPFR40", MpfrComplex<ComplexRoutine::kLog>);
}

}  // namespace

// The repetitions of all benchmarks run interleaved in random order, unless the command line says
// otherwise: on a shared machine a burst of load then spoils one repetition of several routines
// rather than every repetition of one, and the fastest repetition of each stays a fair figure.
int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  bool goalsOnly = false;
  std::erase_if(arguments, [&goalsOnly](const char* a) {
    return std::strcmp(a, "--goals_only") == 0 && (goalsOnly = true);
  });
  const auto smoke = std::find_if(arguments.begin() + 1, arguments.end(),
                                  [](const char* a) { return std::string_view(a) == "--smoke"; });
  if (smoke != arguments.end()) {
    arguments.erase(smoke);
    measuring = Measuring{0.0001, 2};  // two, so that the table of goals is made too
  }
  const auto iterations = std::find_if(arguments.begin() + 1, arguments.end(), [](const char* a) {
    return std::string_view(a).starts_with("--iterations=");
  });
  if (iterations != arguments.end()) {
    measuring.iterations = std::strtol(*iterations + std::strlen("--iterations="), nullptr, 10);
    arguments.erase(iterations);
  }
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave);  // a later argument overrides it
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  RegisterAll();
  RecordingReporter reporter(goalsOnly);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintGoals();
  benchmark::Shutdown();
  return 0;
}
