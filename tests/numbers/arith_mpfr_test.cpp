// Add, subtract, multiply, divide and square root against GNU MPFR at 40 bits: a million and more
// seeded random operands per operation, spread over every exponent and both signs, with the
// boundary cases that break careless code weighted in (the range ends, cancellation, exact ties,
// zeros with stray bytes). Results must agree bit for bit, and the fault flag with the oracle's,
// both through the operations themselves and through the exact integer routines alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "numbers/real48.h"
#include "tests/numbers/arith_test_support.h"
#include "tests/numbers/mpfr_oracle.h"

namespace {

constexpr long kCasesPerOp = 1L << 20;
constexpr long kCasesPerChunk = 1L << 14;  // each chunk has its own seed: results never depend
                                           // on the number of threads

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  std::uint64_t Bits(int count) { return rng_() & ((std::uint64_t{1} << count) - 1); }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(int percent) { return Uniform(0, 99) < percent; }

  // A 39-bit fraction: uniform, or with few bits set (exact results and ties), or with long
  // runs of ones or zeros at either end (carries through the whole significand).
  std::uint64_t Fraction() {
    switch (Uniform(0, 5)) {
      case 0: return 0;
      case 1: {
        std::uint64_t f = 0;
        for (int n = Uniform(1, 4); n > 0; --n) f |= std::uint64_t{1} << Uniform(0, 38);
        return f;
      }
      case 2: return ((std::uint64_t{1} << 39) - 1) >> Uniform(0, 38);
      case 3: return (((std::uint64_t{1} << 39) - 1) << Uniform(0, 38)) & ((1ULL << 39) - 1);
      default: return Bits(39);
    }
  }

  Real48 WithExponent(int biased) {
    biased = std::clamp(biased, 1, 255);
    return FromParts(Chance(50), biased, Fraction());
  }

  // Any Real48, now and then a zero whose other bytes are not zero.
  Real48 Any() {
    if (Chance(1)) {
      Real48 zero = FromParts(Chance(50), 0, Bits(39));
      return zero;
    }
    return WithExponent(Uniform(1, 255));
  }

  // A second operand for a sum or difference: far away, close (cancellation, ties), or a
  // neighbour of a.
  Real48 AddendFor(Real48 a) {
    const int e = a.bytes[0] == 0 ? Uniform(1, 255) : a.bytes[0];
    switch (Uniform(0, 4)) {
      case 0: return Any();
      case 1: return WithExponent(e + Uniform(-2, 2));
      case 2: return WithExponent(e + Uniform(-45, 45));
      case 3: {  // |b| within a few units of |a|: heavy cancellation
        Real48 b = a;
        b.bytes[1] = static_cast<std::uint8_t>(b.bytes[1] ^ Bits(Uniform(1, 8)));
        if (Chance(50)) b.bytes[5] ^= 0x80;
        return b;
      }
      default: return FromParts(Chance(50), e - Uniform(40, 42), 0);  // near the rounding bit
    }
  }

  // A second operand for a product (sum of exponents) or quotient (difference): independent, or
  // placed so that the result lies at an end of the range.
  Real48 FactorFor(Real48 a, bool quotient) {
    if (Chance(60) || a.bytes[0] == 0) return Any();
    const int ea = a.bytes[0] - 129;
    const int target = Chance(50) ? Uniform(-131, -126) : Uniform(124, 128);
    const int eb = quotient ? ea - target : target - ea;
    return WithExponent(eb + 129);
  }

  // An operand of a square root: mostly non-negative.
  Real48 Radicand() {
    Real48 x = Any();
    if (!Chance(10)) x.bytes[5] &= 0x7F;
    return x;
  }

 private:
  std::mt19937_64 rng_;
};

struct Tally {
  long cases = 0;
  long mismatches = 0;       // of the operations
  long exactMismatches = 0;  // of the exact routines alone
  long faults = 0;
  long flushedToZero = 0;
  long ties = 0;
  std::array<bool, 256> exponentSeen{};
  bool negativeSeen = false;
  bool positiveSeen = false;
  std::vector<std::string> firstMismatches;

  void Add(const Tally& other) {
    cases += other.cases;
    mismatches += other.mismatches;
    exactMismatches += other.exactMismatches;
    faults += other.faults;
    flushedToZero += other.flushedToZero;
    ties += other.ties;
    for (int e = 0; e < 256; ++e) exponentSeen[e] = exponentSeen[e] || other.exponentSeen[e];
    negativeSeen = negativeSeen || other.negativeSeen;
    positiveSeen = positiveSeen || other.positiveSeen;
    for (const std::string& m : other.firstMismatches)
      if (firstMismatches.size() < 10) firstMismatches.push_back(m);
  }
};

// MPFR variables of one thread.
class Oracle {
 public:
  Oracle() {
    mpfr_inits2(kReal48Precision, a_, b_, nullptr);
    mpfr_inits2(kReal48Precision, r40_, nullptr);
    mpfr_init2(r41_, kReal48Precision + 1);
  }
  ~Oracle() { mpfr_clears(a_, b_, r40_, r41_, nullptr); }
  Oracle(const Oracle&) = delete;
  Oracle& operator=(const Oracle&) = delete;

  struct Outcome {
    Real48 result;  // correctly rounded, under the range rules
    bool fault;
    bool tie;        // the exact result lay halfway between two 40-bit values
    bool underflow;  // a non-zero result flushed to zero
  };

  Outcome Compute(Op op, Real48 a, Real48 b) {
    Real48ToMpfr(a, a_);
    Real48ToMpfr(b, b_);
    const int inexact40 = Run(op, r40_);
    const int inexact41 = Run(op, r41_);
    Outcome outcome;
    outcome.result = MpfrToReal48(r40_, &outcome.fault);
    outcome.tie = inexact40 != 0 && inexact41 == 0;
    outcome.underflow = !outcome.fault && RealIsZero(outcome.result) && mpfr_regular_p(r40_);
    return outcome;
  }

 private:
  int Run(Op op, mpfr_t r) {
    switch (op) {
      case Op::kAdd: return mpfr_add(r, a_, b_, MPFR_RNDN);
      case Op::kSub: return mpfr_sub(r, a_, b_, MPFR_RNDN);
      case Op::kMul: return mpfr_mul(r, a_, b_, MPFR_RNDN);
      case Op::kDiv: return mpfr_div(r, a_, b_, MPFR_RNDN);
      case Op::kSqrt: return mpfr_sqrt(r, a_, MPFR_RNDN);
    }
    return 0;
  }
  mpfr_t a_, b_, r40_, r41_;
};

void RunChunk(Op op, long chunk, Tally& tally) {
  OperandSource source(0x5EED0000ULL + static_cast<std::uint64_t>(op) * 1000003ULL +
                       static_cast<std::uint64_t>(chunk));
  Oracle oracle;
  for (long i = 0; i < kCasesPerChunk; ++i) {
    Real48 a;
    Real48 b = kRealZero;
    if (op == Op::kSqrt) {
      a = source.Radicand();
    } else {
      a = source.Any();
      b = (op == Op::kAdd || op == Op::kSub) ? source.AddendFor(a)
                                             : source.FactorFor(a, op == Op::kDiv);
      if (source.Chance(50)) std::swap(a, b);
    }
    const Oracle::Outcome want = oracle.Compute(op, a, b);
    const Real48 expected = want.result;
    const bool expectedFault = want.fault;
    ++tally.cases;
    tally.exponentSeen[a.bytes[0]] = true;
    tally.exponentSeen[b.bytes[0]] = true;
    (RealIsNegative(a) ? tally.negativeSeen : tally.positiveSeen) = true;
    if (expectedFault) ++tally.faults;
    if (want.tie) ++tally.ties;
    if (want.underflow) ++tally.flushedToZero;
    for (const bool exactly : {false, true}) {
      ClearArithmeticFault();
      const Real48 got = exactly ? ApplyExactly(op, a, b) : Apply(op, a, b);
      const bool fault = ArithmeticFaultRaised();
      const bool agree = fault == expectedFault && (fault || RealBitsEqual(got, expected));
      if (agree) continue;
      ++(exactly ? tally.exactMismatches : tally.mismatches);
      if (tally.firstMismatches.size() < 10)
        tally.firstMismatches.push_back(std::string(exactly ? "exactly: " : "") + "a=" + Hex(a) +
                                        " b=" + Hex(b) + " got " + Hex(got) +
                                        (fault ? "(fault)" : "") + " want " + Hex(expected) +
                                        (expectedFault ? "(fault)" : ""));
    }
  }
}

Tally RunAll(Op op) {
  const long chunks = kCasesPerOp / kCasesPerChunk;
  const unsigned threads = std::max(1U, std::min(16U, std::thread::hardware_concurrency()));
  std::vector<Tally> tallies(threads);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      for (long chunk = t; chunk < chunks; chunk += threads) RunChunk(op, chunk, tallies[t]);
    });
  for (std::thread& w : workers) w.join();
  Tally total;
  for (const Tally& t : tallies) total.Add(t);
  return total;
}

void CheckAgreement(Op op, const char* name, bool expectTies, bool expectFlushes) {
  const Tally tally = RunAll(op);
  std::cout << name << ": " << tally.cases << " cases, " << tally.mismatches
            << " mismatches (exact routines alone: " << tally.exactMismatches << "); oracle faults "
            << tally.faults << ", flushed to zero " << tally.flushedToZero << ", exact ties "
            << tally.ties << "\n";
  for (const std::string& m : tally.firstMismatches) ADD_FAILURE() << name << ": " << m;
  EXPECT_EQ(tally.mismatches, 0);
  EXPECT_EQ(tally.exactMismatches, 0);
  EXPECT_GE(tally.cases, 1000000);
  // The operands really covered what the test claims.
  for (int e = 0; e < 256; ++e) EXPECT_TRUE(tally.exponentSeen[e]) << "exponent byte " << e;
  EXPECT_TRUE(tally.negativeSeen && tally.positiveSeen);
  EXPECT_GT(tally.faults, 1000);
  if (expectTies) {
    EXPECT_GT(tally.ties, 1000);
  }
  if (expectFlushes) {
    EXPECT_GT(tally.flushedToZero, 1000);
  }
}

TEST(Real48AgainstMpfr, Add) { CheckAgreement(Op::kAdd, "add", true, true); }
TEST(Real48AgainstMpfr, Subtract) { CheckAgreement(Op::kSub, "sub", true, true); }
TEST(Real48AgainstMpfr, Multiply) { CheckAgreement(Op::kMul, "mul", true, true); }
// Quotients and roots of 40-bit values are never exact ties.
TEST(Real48AgainstMpfr, Divide) { CheckAgreement(Op::kDiv, "div", false, true); }
TEST(Real48AgainstMpfr, SquareRoot) { CheckAgreement(Op::kSqrt, "sqrt", false, false); }

}  // namespace
