// PAR, DB, DBP, UNDB, UNDBP and LOG10 (numbers/engineering.h).
//
// Method:
//   log10 z = ln z / ln 10 on the principal branch: ln |z| and the phase of numbers/internal/
//     complex_parts.h, each times 1 / ln 10 to 640 bits. |z| = 1, the only zero real part, holds
//     on the axes alone: no other pair of dyadic parts has x^2 + y^2 = 1.
//   DB and DBP: ln |z| times 20 / ln 10 and 10 / ln 10.
//   10^(z/d) = e^(x c) (cos(y c) + i sin(y c)) with c = ln 10 / d (d = 20 or 10), x c formed with
//     N words (its error carried into e^(x c)), and y c reduced by the bits of 2c / pi as SIN
//     reduces y by the bits of 2 / pi, so that the phase of a large y is exact to N words.
//   a || b = ab / (a + b) = P conj(S) / |S|^2 with P = ab and S = a + b, in approximations with
//     their bounds; where a component does not settle (a cancellation, a zero, an exact result on
//     a midpoint) it is formed exactly, as integers in units of 2^-167 (the last bit of the
//     smallest Real48), and rounded once by an exact division.
// Exact results (powers of ten, decibels of them, real parallels with exact quotients) are
// representable values, which the brackets settle on; the zero components are decided first.
#include "numbers/engineering.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "numbers/internal/circular.h"
#include "numbers/internal/complex_parts.h"
#include "numbers/internal/exp.h"
#include "numbers/internal/settle.h"
#include "numbers/internal/words.h"

namespace numbers::internal {
namespace {

// 1 / ln 10 and ln 10 / 20 to 640 bits, truncated.
const Constant kInverseLn10 = {
    -1,
    {0xde5bd8a937287195u, 0x355baaafad33dc32u, 0x3ee3460245c9a202u, 0x3a3f2d44f78ea53cu,
     0x75424efa1402f3f2u, 0x92235592c6464a15u, 0x18ce3bd9fd38dcbcu, 0x6fa2b8d2c8cda7b3u,
     0x4356bd1948d06ff9u, 0x400720058c1dc4dau}};
const Constant kLn10Over20 = {
    -3,
    {0xebc8e2fc44411357u, 0xdd57bd126aeb4374u, 0x9db314c2f6fcc1b0u, 0xd2d69736698048b7u,
     0x56b19e25e90ce6fau, 0xe0b479337a31af0du, 0x13d039c068130491u, 0x927f27399e3b57bdu,
     0x8d14c10410e0e830u, 0xbd5dd79f8159e993u}};
// The bits of ln 10 / (10 pi) = 2 (ln 10 / 20) / pi after the binary point, 1280 of them.
constexpr int kQuarterTurnBitsWords = 20;
const std::uint64_t kQuarterTurnsPerUnit[kQuarterTurnBitsWords] = {
    0x12c35de2b9e3c35bu, 0xeb276263a96d7a35u, 0x62825981ae302241u, 0x689730a4ffc50284u,
    0x135f5d4c28a9bb71u, 0x1f3f0c1532e65c50u, 0x4e4dde95e8791993u, 0x8f789b4250fdc4e6u,
    0x5399f78ced9d3558u, 0xdca540eb4fddc03du, 0xf9e53c8a521c2574u, 0x66512901886051aeu,
    0x152e50b04947ad03u, 0xbf408ff2e579f65cu, 0x77744a363d177ee1u, 0xd0ea420ffcc45655u,
    0x3ef9783dbd5dc6d2u, 0x35310d2b473dc8e3u, 0x926acd6de997e014u, 0x9accd413c86270bbu};

// |z| = 1 exactly (see above).
bool OnTheUnitCircle(Complex z) {
  return (RealIsZero(z.im) && RealBitsEqual(RealAbs(z.re), kRealOne)) ||
         (RealIsZero(z.re) && RealBitsEqual(RealAbs(z.im), kRealOne));
}

// ---- Decibels and the decimal logarithm ----------------------------------------------------

// factor log10 |z| for z not zero and not on the unit circle.
WideReal ScaledLog10OfModulus(Complex z, std::uint32_t factor) {
  return SettledReal([&]<int N>(Words<N>) {
    const Approx<N> scale{MulSmall(FromConstant<N>(kInverseLn10), factor), 2 * Unit<N>()};
    return Product(LnOfModulus<N>(z), scale);
  });
}

Real48 Decibels(Complex z, std::uint32_t factor) {
  if (ComplexIsZero(z)) {
    RaiseArithmeticFault();
    return kRealZero;
  }
  if (OnTheUnitCircle(z)) return kRealZero;
  return PackReal48(ScaledLog10OfModulus(z, factor));
}

// ---- Powers of ten -------------------------------------------------------------------------

// The 64 bits of 2c / pi from bit p on (bit 1 the first after the binary point), c = ln 10 / 20
// times 2^doublings.
std::uint64_t QuarterTurnsWord(int p, int doublings) {
  return BitsFrom(kQuarterTurnsPerUnit, p + doublings);
}

// |y| c reduced by multiples of pi/2, |y| >= 1/2.
template <int N>
Reduced<N> ReduceScaledByQuarterTurns(WideReal y, int doublings) {
  return ReduceByWordsOfQuarterTurns<N>(
      y, [doublings](int p) { return QuarterTurnsWord(p, doublings); });
}

// sin(y c) and cos(y c) for a non-zero Real48 y.
template <int N>
Circular<N> SinCosScaled(Real48 y, int doublings) {
  WideReal wide = UnpackReal48(y);
  const bool negative = wide.negative;
  wide.negative = false;
  MultiReal<N> r;
  double rErr = 0;
  int quadrant = 0;
  if (wide.exponent >= -1) {
    const Reduced<N> q = ReduceScaledByQuarterTurns<N>(wide, doublings);
    quadrant = q.quadrant;
    r = Mul(q.f, Scale(FromConstant<N>(kPi), -1));
    rErr = 3 * Unit<N>() + q.fAbsoluteErr / std::fabs(Estimate(q.f));
  } else {
    r = Mul(FromWide<N>(wide), Scale(FromConstant<N>(kLn10Over20), doublings));
    rErr = 2 * Unit<N>();
  }
  const Circular<N> near = SinCosNear(r, rErr);
  Circular<N> c = near;
  if (quadrant == 1 || quadrant == 3) {
    c.sin = near.cos;
    c.cos = near.sin;
  }
  if (quadrant == 1 || quadrant == 2) c.cos.v = Neg(c.cos.v);
  if (quadrant >= 2) c.sin.v = Neg(c.sin.v);
  if (negative) c.sin.v = Neg(c.sin.v);
  return c;
}

// e^(x c) for a Real48 x: x c with N words, within 2u relative, clamped at 2^14 as the argument of
// EXP is; its absolute error |x c| 2u becomes a relative error of e^(x c).
template <int N>
Approx<N> ExpScaled(Real48 x, int doublings) {
  if (RealIsZero(x)) return Approx<N>{One<N>(), 0.0};
  MultiReal<N> t = Mul(FromReal48<N>(x), Scale(FromConstant<N>(kLn10Over20), doublings));
  constexpr std::int32_t kClampExponent = 14;
  if (t.exponent > kClampExponent)
    t = FromWord<N>(t.negative, kClampExponent + 1, std::uint64_t{1} << 63);
  Approx<N> e = Exp(t);
  e.err += 2.5 * std::fabs(Estimate(t)) * Unit<N>();
  return e;
}

Complex PowerOfTen(Complex z, int doublings) {
  if (ComplexIsZero(z)) return ComplexOne;
  if (RealIsZero(z.im)) {
    return Complex{
        PackReal48(SettledReal([&]<int N>(Words<N>) { return ExpScaled<N>(z.re, doublings); })),
        kRealZero};
  }
  return IntoRange(SettledComplex(Part::kEvaluated, Part::kEvaluated, [&]<int N>(Words<N>) {
    const Approx<N> e = ExpScaled<N>(z.re, doublings);
    const Circular<N> c = SinCosScaled<N>(z.im, doublings);
    return ApproxPair<N>{Product(e, c.cos), Product(e, c.sin)};
  }));
}

// ---- The parallel --------------------------------------------------------------------------

// A signed whole number of up to 1024 bits (words most significant first), for the exact
// parallel: the parts of the operands in units of 2^-167 take at most 294 bits, the numerators
// of the quotient (of the third degree) at most 888.
constexpr int kExactWords = 16;
struct ExactInteger {
  bool negative = false;
  std::uint64_t w[kExactWords] = {};
};

constexpr int kExactUnitExponent = -167;  // of the last bit of the smallest Real48

bool IsZero(const ExactInteger& x) { return AreAllZero(x.w); }

ExactInteger ExactOf(Real48 x) {
  ExactInteger r;
  const WideReal v = UnpackReal48(x);
  if (WideIsZero(v)) return r;
  r.negative = v.negative;
  r.w[kExactWords - 1] = v.significand;
  ShiftLeftWords(r.w, r.w, v.exponent - kMinExponent);  // value = significand 2^(exponent - 39)
  return r;
}

ExactInteger Negative(ExactInteger x) {
  if (!IsZero(x)) x.negative = !x.negative;
  return x;
}

ExactInteger Plus(const ExactInteger& a, const ExactInteger& b) {
  if (a.negative == b.negative) {
    ExactInteger r = a;
    AddWords(r.w, b.w);
    return r;
  }
  const bool aLarger = CompareWords(a.w, b.w) >= 0;
  ExactInteger r = aLarger ? a : b;
  SubtractWords(r.w, aLarger ? b.w : a.w);
  if (IsZero(r)) r.negative = false;
  return r;
}

ExactInteger Times(const ExactInteger& a, const ExactInteger& b) {
  ExactInteger r;
  for (int j = 0; j < kExactWords; ++j) {
    if (b.w[j] == 0) continue;
    const auto size = static_cast<std::size_t>(j + 1);  // b's word j weighs 2^(64 (15 - j))
    MulAddWords(std::span(r.w).first(size), std::span<const std::uint64_t>(a.w).last(size), b.w[j]);
  }
  r.negative = !IsZero(r) && a.negative != b.negative;
  return r;
}

int BitLength(const ExactInteger& x) { return 64 * kExactWords - CountLeadingZeroBits(x.w); }

// num / den (den not zero) times 2^unitExponent, rounded once: 64 bits of the quotient by long
// division, the remainder jammed.
WideReal RoundQuotient(ExactInteger num, ExactInteger den, int unitExponent) {
  if (IsZero(num)) return WideZero();
  const bool negative = num.negative != den.negative;
  const int t = BitLength(num) - BitLength(den);
  if (t > 0) ShiftLeftWords(den.w, den.w, t);
  if (t < 0) ShiftLeftWords(num.w, num.w, -t);
  std::uint64_t q = 0;  // num / den now lies in (1/2, 2)
  for (int i = 0; i < 64; ++i) {
    q <<= 1;
    if (CompareWords(num.w, den.w) >= 0) {
      SubtractWords(num.w, den.w);
      q |= 1;
    }
    ShiftLeftWords(num.w, num.w, 1);
  }
  return RoundWide(negative, t + unitExponent, q | (IsZero(num) ? 0 : 1));
}

// a || b exactly: P conj(S) / |S|^2, S = a + b not zero.
WideComplex ExactParallel(Complex a, Complex b) {
  const ExactInteger ar = ExactOf(a.re), ai = ExactOf(a.im), br = ExactOf(b.re), bi = ExactOf(b.im);
  const ExactInteger sr = Plus(ar, br), si = Plus(ai, bi);
  const ExactInteger pr = Plus(Times(ar, br), Negative(Times(ai, bi)));
  const ExactInteger pi = Plus(Times(ar, bi), Times(ai, br));
  const ExactInteger den = Plus(Times(sr, sr), Times(si, si));
  const ExactInteger numRe = Plus(Times(pr, sr), Times(pi, si));
  const ExactInteger numIm = Plus(Times(pi, sr), Negative(Times(pr, si)));
  return WideComplex{RoundQuotient(numRe, den, kExactUnitExponent),
                     RoundQuotient(numIm, den, kExactUnitExponent)};
}

// The approximations of a || b with N words.
template <int N>
ApproxPair<N> ApproxParallel(Complex a, Complex b) {
  const MultiReal<N> ar = FromReal48<N>(a.re), ai = FromReal48<N>(a.im);
  const MultiReal<N> br = FromReal48<N>(b.re), bi = FromReal48<N>(b.im);
  const Approx<N> sr{Add(ar, br), Unit<N>()}, si{Add(ai, bi), Unit<N>()};
  const Approx<N> pr = Difference(Product(Exact(ar), Exact(br)), Product(Exact(ai), Exact(bi)));
  const Approx<N> pi = Sum(Product(Exact(ar), Exact(bi)), Product(Exact(ai), Exact(br)));
  const Approx<N> den = SumOfLike(Square(sr), Square(si));
  return ApproxPair<N>{Quotient(Sum(Product(pr, sr), Product(pi, si)), den),
                       Quotient(Difference(Product(pi, sr), Product(pr, si)), den)};
}

// Settles a component of the approximation; false where it is zero or left open.
template <int N>
bool SettleNonZero(const Approx<N>& a, WideReal& out) {
  return !IsZero(a.v) && Settle(a, out);
}

template <int N>
bool SettleParallel(Complex a, Complex b, bool reZero, bool imZero, WideComplex& out) {
  const ApproxPair<N> p = ApproxParallel<N>(a, b);
  out = WideComplex{WideZero(), WideZero()};
  return (reZero || SettleNonZero(p.re, out.re)) && (imZero || SettleNonZero(p.im, out.im));
}

}  // namespace
}  // namespace numbers::internal

Complex ComplexParallel(Complex a, Complex b) {
  using namespace numbers::internal;
  if (ComplexIsZero(a) || ComplexIsZero(b)) return kComplexZero;
  const auto opposite = [](Real48 x, Real48 y) {
    return RealIsZero(x) ? RealIsZero(y) : RealBitsEqual(x, RealNeg(y));
  };
  if (opposite(a.re, b.re) && opposite(a.im, b.im)) {
    RaiseArithmeticFault();
    return kComplexZero;
  }
  // Both real, or both imaginary: the other component of the parallel is exactly zero.
  const bool real = RealIsZero(a.im) && RealIsZero(b.im);
  const bool imaginary = RealIsZero(a.re) && RealIsZero(b.re);
  WideComplex r;
  if (SettleParallel<1>(a, b, imaginary, real, r) || SettleParallel<2>(a, b, imaginary, real, r)) {
    return IntoRange(r);
  }
  return IntoRange(ExactParallel(a, b));
}

Real48 FieldDecibels(Complex z) { return numbers::internal::Decibels(z, 20); }
Real48 PowerDecibels(Complex z) { return numbers::internal::Decibels(z, 10); }

Complex FromFieldDecibels(Complex z) { return numbers::internal::PowerOfTen(z, 0); }
Complex FromPowerDecibels(Complex z) { return numbers::internal::PowerOfTen(z, 1); }

Complex ComplexLog10(Complex z) {
  using namespace numbers::internal;
  if (ComplexIsZero(z)) {
    RaiseArithmeticFault();
    return kComplexZero;
  }
  const Part rePart = OnTheUnitCircle(z) ? Part::kZero : Part::kEvaluated;
  const Part imPart = RealIsZero(z.im) && !RealIsNegative(z.re) ? Part::kZero : Part::kEvaluated;
  return IntoRange(SettledComplex(rePart, imPart, [&]<int N>(Words<N>) {
    const Approx<N> inverse{FromConstant<N>(kInverseLn10), Unit<N>()};
    return ApproxPair<N>{rePart == Part::kZero ? Approx<N>{} : Product(LnOfModulus<N>(z), inverse),
                         imPart == Part::kZero ? Approx<N>{} : Product(Phase<N>(z, true), inverse)};
  }));
}
