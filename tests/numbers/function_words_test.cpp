// The word arithmetic of the elementary functions against GNU MPFR: with 1, 2, 4 and 8 words, on
// seeded random operands of all signs and spread exponents, every operation stays within the
// error its header promises (Mul, Add, Sub: u; Div, Sqrt: 6u, with u = 2^(1 - 64N)).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <random>
#include <string>

#include "numbers/internal/log.h"
#include "numbers/internal/multi_real.h"

namespace {

using numbers::internal::MultiReal;

template <int N>
void ToMpfr(const MultiReal<N>& x, mpfr_t out) {
  mpfr_set_zero(out, 1);
  if (numbers::internal::IsZero(x)) return;
  mpfr_t word;
  mpfr_init2(word, 64);
  for (int i = N - 1; i >= 0; --i) {  // 0.w0 w1 ... = sum of w_i 2^(-64 (i + 1))
    mpfr_set_ui(word, static_cast<unsigned long>(x.w[i] >> 32), MPFR_RNDN);
    mpfr_mul_2ui(word, word, 32, MPFR_RNDN);
    mpfr_add_ui(word, word, static_cast<unsigned long>(x.w[i] & 0xFFFFFFFFu), MPFR_RNDN);
    mpfr_mul_2si(word, word, -64 * (i + 1), MPFR_RNDN);
    mpfr_add(out, out, word, MPFR_RNDN);
  }
  mpfr_mul_2si(out, out, x.exponent, MPFR_RNDN);
  if (x.negative) mpfr_neg(out, out, MPFR_RNDN);
  mpfr_clear(word);
}

template <int N>
MultiReal<N> Random(std::mt19937_64& random, int exponentSpread) {
  MultiReal<N> x;
  for (int i = 0; i < N; ++i) x.w[i] = random();
  x.w[0] |= std::uint64_t{1} << 63;
  // Some operands end early, as those of the functions often do.
  if (random() % 4 == 0) {
    for (int i = 1; i < N; ++i) x.w[i] = 0;
  }
  x.exponent = static_cast<std::int32_t>(random() % (2 * exponentSpread + 1)) - exponentSpread;
  x.negative = (random() & 1) != 0;
  return x;
}

// |got - exact| <= bound |exact|, in MPFR at a precision well above N words.
template <int N>
bool Within(const MultiReal<N>& got, const mpfr_t exact, double unitsOfU) {
  mpfr_t g, d;
  mpfr_init2(g, 64 * N + 64);
  mpfr_init2(d, 64 * N + 128);
  ToMpfr(got, g);
  mpfr_sub(d, g, exact, MPFR_RNDN);
  mpfr_abs(d, d, MPFR_RNDN);
  mpfr_div(d, d, exact, MPFR_RNDN);
  mpfr_abs(d, d, MPFR_RNDN);
  mpfr_div_d(d, d, numbers::internal::Unit<N>(), MPFR_RNDN);
  const bool within = mpfr_cmp_d(d, unitsOfU) <= 0;
  mpfr_clear(g);
  mpfr_clear(d);
  return within;
}

template <int N>
void CheckOperations() {
  std::mt19937_64 random(1000 + N);
  mpfr_t a, b, exact;
  mpfr_init2(a, 64 * N + 64);
  mpfr_init2(b, 64 * N + 64);
  mpfr_init2(exact, 64 * N + 256);
  for (int i = 0; i < 20000; ++i) {
    const MultiReal<N> x = Random<N>(random, i % 2 == 0 ? 3 : 200);
    const MultiReal<N> y = Random<N>(random, i % 2 == 0 ? 3 : 200);
    ToMpfr(x, a);
    ToMpfr(y, b);
    const std::string what = " with " + std::to_string(N) + " words, case " + std::to_string(i);
    mpfr_mul(exact, a, b, MPFR_RNDN);
    ASSERT_TRUE(Within(numbers::internal::Mul(x, y), exact, 1)) << "Mul" << what;
    mpfr_add(exact, a, b, MPFR_RNDN);
    if (!mpfr_zero_p(exact)) {
      ASSERT_TRUE(Within(numbers::internal::Add(x, y), exact, 1)) << "Add" << what;
    }
    mpfr_sub(exact, a, b, MPFR_RNDN);
    if (!mpfr_zero_p(exact)) {
      ASSERT_TRUE(Within(numbers::internal::Sub(x, y), exact, 1)) << "Sub" << what;
    }
    mpfr_div(exact, a, b, MPFR_RNDN);
    ASSERT_TRUE(Within(numbers::internal::Div(x, y), exact, 6)) << "Div" << what;
    mpfr_abs(a, a, MPFR_RNDN);
    mpfr_sqrt(exact, a, MPFR_RNDN);
    ASSERT_TRUE(Within(numbers::internal::Sqrt(numbers::internal::Abs(x)), exact, 6))
        << "Sqrt" << what;
  }
  mpfr_clear(a);
  mpfr_clear(b);
  mpfr_clear(exact);
}

TEST(FunctionWords, OperationsKeepTheirBounds) {
  CheckOperations<1>();
  CheckOperations<2>();
  CheckOperations<4>();
  CheckOperations<8>();
}

// ln s for an s known to the relative error sErr holds ln s' for every s' within that error, on
// the reduced part 1 (s a power of two) as elsewhere. (Near s = 1 callers take ln(1 + t).)
template <int N>
void CheckLnEnclosesItsOperand() {
  mpfr_t near, exact, got, d;
  mpfr_inits2(64 * N + 256, near, exact, got, d, nullptr);
  const double errors[] = {1e-12, 3 * numbers::internal::Unit<N>()};
  for (const int exponent : {-5, -1, 0, 2, 3, 41}) {
    for (const std::uint64_t leading : {std::uint64_t{1} << 63, std::uint64_t{3} << 62}) {
      MultiReal<N> s;
      s.w[0] = leading;
      s.exponent = exponent;
      for (const double sErr : errors) {
        const auto l = numbers::internal::Ln(s, sErr);
        ToMpfr(l.v, got);
        for (const double side : {-sErr, sErr}) {
          ToMpfr(s, near);
          mpfr_mul_d(near, near, 1 + side, MPFR_RNDN);
          mpfr_log(exact, near, MPFR_RNDN);
          mpfr_sub(d, got, exact, MPFR_RNDN);
          mpfr_abs(d, d, MPFR_RNDN);
          EXPECT_LE(mpfr_get_d(d, MPFR_RNDU), l.err * std::fabs(mpfr_get_d(got, MPFR_RNDN)))
              << N << " words, s = 0x" << std::hex << leading << std::dec << " 2^(" << exponent
              << " - 64), relative error " << side;
        }
      }
    }
  }
  mpfr_clears(near, exact, got, d, nullptr);
}

TEST(FunctionWords, LnBoundHoldsTheErrorOfItsOperand) {
  CheckLnEnclosesItsOperand<1>();
  CheckLnEnclosesItsOperand<2>();
}

}  // namespace
