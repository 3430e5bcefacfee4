// Complex arithmetic and functions.
//
// The quotient (and so the reciprocal) is that of the operands as they are: each component of the
// exact quotient rounded once to 40 bits, with no intermediate, so 1 / 1E-20 is 1E20 and a divisor
// above 1.3E19 does not fault through its square. A double path settles almost every quotient;
// the exact routines of numbers/internal/exact_complex.cpp decide the rest.
//
// The functions give the exact function of the exact operand, each component rounded once to 40
// bits (nearest, ties to even) and then brought into the range (below 2^-128 it is zero, above the
// largest Real48 the arithmetic fault). They are evaluated with the MultiReal words of the
// families in numbers/internal/ and settled by the rounding test of numbers/internal/settle.h. A
// component that is exactly zero (the imaginary part of SIN(x + 0i), the real part of
// SQRT(-4 + 0i)) is decided from the operand before any evaluation, and is six zero bytes.
#include "numbers/complex.h"

#include <bit>
#include <cmath>

#include "numbers/elementary.h"
#include "numbers/internal/atan.h"
#include "numbers/internal/circular.h"
#include "numbers/internal/complex_parts.h"
#include "numbers/internal/exp.h"
#include "numbers/internal/log.h"
#include "numbers/internal/real_functions.h"
#include "numbers/internal/settle.h"
#include "numbers/internal/wide_real.h"

namespace numbers::internal {
namespace {

// (p + q) / d narrowed to 40 bits where the bound of its double's error settles it: p and q are
// exact products of Real48 values rounded once (ErrorOfProductSum), d = b.re^2 + b.im^2 rounded
// once per step, within 3 halves of a unit of its last bit. The relative errors of the numerator
// (Hn 2^-53, Hn its bound in halves), of d (3 2^-53) and of the division (2^-53) make at most
// Hn + 5 units of the quotient's last bit, 2 Hn + 10 halves. Both products zero give zero.
bool NarrowQuotient(double p, double q, double d, std::uint64_t& image) {
  const double sum = p + q;
  std::uint64_t halfUnits;
  if (ErrorOfProductSum(p, q, sum, halfUnits) &&
      NarrowDouble<1>(sum / d, 2 * halfUnits + 10, image)) [[likely]]
    return true;
  image = 0;
  return p == 0 && q == 0;
}

bool OnUnitCircleExactly(Complex z) {
  const Real48 one = kRealOne;
  return (RealIsZero(z.im) && RealBitsEqual(RealAbs(z.re), one)) ||
         (RealIsZero(z.re) && RealBitsEqual(RealAbs(z.im), one));
}

// ---- Square roots in double precision -------------------------------------------------------
// The roots of SQRT and of the polar amplitude are algebraic, and double precision suffices for
// almost all of them: every Real48, its square and the sums and roots below are doubles within
// the double range, and each IEEE operation errs by at most 2^-53 relative (x87 code, which may
// round twice, by at most 2^-53 (1 + 2^-11)). A result within 2^-51 of the exact value is rounded
// to 40 bits only where no midpoint between two Real48 values lies within 4 units of its last
// bit; the rest (about one in a thousand) go to the exact routines.

// The 40-bit rounding of a positive or negative normal double v that errs by at most 2^-51
// relative (at most 4 units of its last bit), where a margin of twice that settles it.
bool SettleDouble(double v, WideReal& out) { return RoundDouble(v, 2 * 8, out); }

// The components of the root on the branch of ComplexLn (see ComplexSqrt), x and y not zero.
bool RootByDouble(Complex z, WideComplex& out) {
  const double x = DoubleOf(z.re), y = DoubleOf(z.im);
  const double r = std::sqrt(x * x + y * y);                // 2 x 2^-53
  const double larger = std::sqrt((r + std::fabs(x)) / 2);  // 2.5 x 2^-53
  const double smaller = std::fabs(y) / (2 * larger);       // 3.5 x 2^-53
  const bool reNegative = x < 0, imNegative = y < 0;
  const double re = reNegative ? (imNegative ? -smaller : smaller) : larger;
  const double im = reNegative ? larger : (imNegative ? -smaller : smaller);
  return SettleDouble(re, out.re) && SettleDouble(im, out.im);
}

// The exact square root of x^2 + y^2 (x, y not zero), correctly rounded: settled in double
// precision or with 1 and 2 words, and otherwise decided exactly with 4, where x^2 + y^2 is exact:
// the root lies on the side of the midpoint m between its two candidates on which x^2 + y^2 lies of
// m^2 (equal: the tie, to even).
WideReal Modulus(Complex z) {
  const auto attempt = [&]<int N>(Words<N>, WideReal& out) {
    const MultiReal<N> x = FromReal48<N>(z.re), y = FromReal48<N>(z.im);
    return Settle(Approx<N>{Sqrt(Add(Mul(x, x), Mul(y, y))), 9 * Unit<N>()}, out);
  };
  WideReal out;
  const double dx = DoubleOf(z.re), dy = DoubleOf(z.im);
  if (SettleDouble(std::sqrt(dx * dx + dy * dy), out)) return out;  // 2 x 2^-53
  if (attempt(Words<1>{}, out) || attempt(Words<2>{}, out)) return out;
  const MultiReal<4> x = FromReal48<4>(z.re), y = FromReal48<4>(z.im);
  const MultiReal<4> sum = Add(Mul(x, x), Mul(y, y));
  MultiReal<4> midpoint = Sqrt(sum);
  constexpr int kGuardBits = 64 - kSignificandBits;
  midpoint.w[0] =
      (midpoint.w[0] >> kGuardBits << kGuardBits) | (std::uint64_t{1} << (kGuardBits - 1));
  for (int i = 1; i < 4; ++i) midpoint.w[i] = 0;
  const int side = Compare(sum, Mul(midpoint, midpoint));
  const std::uint64_t half = std::uint64_t{1} << (kGuardBits - 1);
  const std::uint64_t guard = side > 0 ? half + 1 : (side < 0 ? half - 1 : half);
  return RoundWide(false, midpoint.exponent - 1, (midpoint.w[0] & ~((half << 1) - 1)) | guard);
}

// The components of a function of x + iy made of products of the sine and cosine of one part
// and the hyperbolic sine and cosine of the other: combine(circular, hyperbolic) gives re and
// im, both evaluated (neither part zero).
template <typename Combine>
Complex CircularTimesHyperbolic(Real48 circularPart, Real48 hyperbolicPart, Combine combine) {
  return IntoRange(SettledComplex(Part::kEvaluated, Part::kEvaluated, [&]<int N>(Words<N>) {
    return combine(SinCos<N>(UnpackReal48(circularPart)),
                   CoshSinh(ClampedArgument<N>(hyperbolicPart)));
  }));
}

}  // namespace
}  // namespace numbers::internal

bool ComplexIsZero(Complex z) { return RealIsZero(z.re) && RealIsZero(z.im); }

Complex ComplexDiv(Complex a, Complex b) {
  using namespace numbers::internal;
  if (ComplexIsZero(b)) {
    RaiseArithmeticFault();
    return kComplexZero;
  }
  const DoublePair x = ExactParts(a), y = ExactParts(b);
  const double d = y.x * y.x + y.y * y.y;
  std::uint64_t re, im;
  if (NarrowQuotient(x.x * y.x, x.y * y.y, d, re) && NarrowQuotient(x.y * y.x, -(x.x * y.y), d, im))
      [[likely]] {
    return Complex{FromImage(re), FromImage(im)};
  }
  return DivideExactly(a, b);
}

Complex ComplexRecip(Complex z) { return ComplexDiv(ComplexOne, z); }

Complex ComplexExp(Complex z) {
  using namespace numbers::internal;
  if (RealIsZero(z.im)) return Complex{PackReal48(ExpOf(z.re)), kRealZero};
  return IntoRange(SettledComplex(Part::kEvaluated, Part::kEvaluated, [&]<int N>(Words<N>) {
    const Approx<N> e = Exp(ClampedArgument<N>(z.re));
    const Circular<N> c = SinCos<N>(UnpackReal48(z.im));
    return ApproxPair<N>{Product(e, c.cos), Product(e, c.sin)};
  }));
}

Complex ComplexLn(Complex z) {
  using namespace numbers::internal;
  if (ComplexIsZero(z)) {
    RaiseArithmeticFault();
    return kComplexZero;
  }
  const Part rePart = OnUnitCircleExactly(z) ? Part::kZero : Part::kEvaluated;
  const Part imPart = RealIsZero(z.im) && !RealIsNegative(z.re) ? Part::kZero : Part::kEvaluated;
  return IntoRange(SettledComplex(rePart, imPart, [&]<int N>(Words<N>) {
    return ApproxPair<N>{rePart == Part::kZero ? Approx<N>{} : LnOfModulus<N>(z),
                         imPart == Part::kZero ? Approx<N>{} : Phase<N>(z, false)};
  }));
}

// The root on the branch of ComplexLn: the principal root, negated where z.re < 0 and z.im < 0.
// With r = |z|: the larger part sqrt((r + |x|) / 2), the smaller |y| / (2 larger).
Complex ComplexSqrt(Complex z) {
  using namespace numbers::internal;
  if (ComplexIsZero(z)) return kComplexZero;
  if (RealIsZero(z.im)) {
    const Real48 root = RealSqrt(RealAbs(z.re));
    return RealIsNegative(z.re) ? Complex{kRealZero, root} : Complex{root, kRealZero};
  }
  WideComplex root;
  if (RootByDouble(z, root)) return IntoRange(root);
  const bool reNegative = RealIsNegative(z.re), imNegative = RealIsNegative(z.im);
  return IntoRange(SettledComplex(Part::kEvaluated, Part::kEvaluated, [&]<int N>(Words<N>) {
    const MultiReal<N> x = FromReal48<N>(z.re), y = FromReal48<N>(z.im);
    const MultiReal<N> r = Sqrt(Add(Mul(x, x), Mul(y, y)));
    const MultiReal<N> larger = Sqrt(Scale(Add(r, Abs(x)), -1));
    const MultiReal<N> smaller = Div(Abs(y), Scale(larger, 1));
    const double err = 20 * Unit<N>();
    Approx<N> re{reNegative ? smaller : larger, err}, im{reNegative ? larger : smaller, err};
    if (reNegative) {
      re.v.negative = imNegative;
    } else {
      im.v.negative = imNegative;
    }
    return ApproxPair<N>{re, im};
  }));
}

// sin(x + iy) = sin x cosh y + i cos x sinh y.
Complex ComplexSin(Complex z) {
  using namespace numbers::internal;
  if (RealIsZero(z.im)) return Complex{RealSin(z.re), kRealZero};
  if (RealIsZero(z.re)) return Complex{kRealZero, PackReal48(SinhOf(z.im))};
  return CircularTimesHyperbolic(
      z.re, z.im, []<int N>(const Circular<N>& c, const Hyperbolic<N>& h) {
        return ApproxPair<N>{Product(c.sin, h.cosh), Product(c.cos, h.sinh)};
      });
}

// cos(x + iy) = cos x cosh y - i sin x sinh y.
Complex ComplexCos(Complex z) {
  using namespace numbers::internal;
  if (RealIsZero(z.im)) return Complex{RealCos(z.re), kRealZero};
  if (RealIsZero(z.re)) return Complex{PackReal48(CoshOf(z.im)), kRealZero};
  return CircularTimesHyperbolic(
      z.re, z.im, []<int N>(const Circular<N>& c, const Hyperbolic<N>& h) {
        return ApproxPair<N>{Product(c.cos, h.cosh), Negated(Product(c.sin, h.sinh))};
      });
}

// sinh(x + iy) = sinh x cos y + i cosh x sin y.
Complex ComplexSinh(Complex z) {
  using namespace numbers::internal;
  if (RealIsZero(z.im)) return Complex{PackReal48(SinhOf(z.re)), kRealZero};
  if (RealIsZero(z.re)) return Complex{kRealZero, RealSin(z.im)};
  return CircularTimesHyperbolic(
      z.im, z.re, []<int N>(const Circular<N>& c, const Hyperbolic<N>& h) {
        return ApproxPair<N>{Product(h.sinh, c.cos), Product(h.cosh, c.sin)};
      });
}

// cosh(x + iy) = cosh x cos y + i sinh x sin y.
Complex ComplexCosh(Complex z) {
  using namespace numbers::internal;
  if (RealIsZero(z.im)) return Complex{PackReal48(CoshOf(z.re)), kRealZero};
  if (RealIsZero(z.re)) return Complex{RealCos(z.im), kRealZero};
  return CircularTimesHyperbolic(
      z.im, z.re, []<int N>(const Circular<N>& c, const Hyperbolic<N>& h) {
        return ApproxPair<N>{Product(h.cosh, c.cos), Product(h.sinh, c.sin)};
      });
}

// The general way of ComplexAbs (numbers/complex.h), on the arguments its double path leaves.
std::uint64_t numbers::internal::AbsOnParts(Complex z) {
  if (RealIsZero(z.im)) return Image(RealAbs(z.re));
  if (RealIsZero(z.re)) return Image(RealAbs(z.im));
  return PackImage(Modulus(z));
}

Real48 ComplexArg(Complex z) {
  using namespace numbers::internal;
  if (RealIsZero(z.im) && !RealIsNegative(z.re)) return kRealZero;  // 0 + 0i included
  return PackReal48(SettledReal([&]<int N>(Words<N>) { return Phase<N>(z, true); }));
}

Polar PolarForm(Complex z) { return Polar{ComplexAbs(z), ComplexArg(z)}; }
