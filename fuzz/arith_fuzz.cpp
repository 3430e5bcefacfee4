// The five basic operations on any two Real48 images (the first 12 bytes of the input), and the
// complex product and quotient on any two Complex images (the first 24 bytes), checked against
// the exact integer routines alone: the same bytes and the same fault flag. The double paths and
// the exact routines are written independently, and the exact routines agree with MPFR and MPC on
// millions of cases (tests/numbers/arith_mpfr_test.cpp, complex_arith_mpc_test.cpp).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "numbers/complex.h"
#include "numbers/internal/complex_inline.h"
#include "numbers/internal/image.h"
#include "numbers/real48.h"

namespace {

struct Outcome {
  Real48 value;
  bool fault;
};

template <typename Operation>
Outcome Run(Operation operation) {
  ClearArithmeticFault();
  const Real48 value = operation();
  return Outcome{value, ArithmeticFaultRaised()};
}

void Check(const char* name, Real48 a, Real48 b, Outcome got, Outcome want) {
  if (got.fault == want.fault && RealBitsEqual(got.value, want.value)) return;
  std::fprintf(stderr, "fuzz check failed: %s of", name);
  for (const Real48& x : {a, b}) {
    std::fprintf(stderr, " ");
    for (std::uint8_t byte : x.bytes) std::fprintf(stderr, "%02X", byte);
  }
  std::fprintf(stderr, " gave ");
  for (std::uint8_t byte : got.value.bytes) std::fprintf(stderr, "%02X", byte);
  std::fprintf(stderr, "%s, the exact routine ", got.fault ? " (fault)" : "");
  for (std::uint8_t byte : want.value.bytes) std::fprintf(stderr, "%02X", byte);
  std::fprintf(stderr, "%s\n", want.fault ? " (fault)" : "");
  std::abort();
}

struct ComplexOutcome {
  Complex value;
  bool fault;
};

template <typename Operation>
ComplexOutcome RunComplex(Operation operation) {
  ClearArithmeticFault();
  const Complex value = operation();
  return ComplexOutcome{value, ArithmeticFaultRaised()};
}

void CheckComplex(const char* name, ComplexOutcome got, ComplexOutcome want) {
  if (got.fault == want.fault && RealBitsEqual(got.value.re, want.value.re) &&
      RealBitsEqual(got.value.im, want.value.im)) {
    return;
  }
  std::fprintf(stderr, "fuzz check failed: complex %s (the first 24 bytes of the input)\n", name);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[24] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  const Real48 a = LoadReal48(bytes);
  const Real48 b = LoadReal48(bytes + 6);
  using namespace numbers::internal;
  const std::uint64_t x = Image(a);
  const std::uint64_t y = Image(b);
  Check("add", a, b, Run([&] { return RealAdd(a, b); }),
        Run([&] { return FromImage(AddOnImages(x, y)); }));
  Check("sub", a, b, Run([&] { return RealSub(a, b); }),
        Run([&] { return FromImage(AddOnImages(x, Negated(y))); }));
  Check("mul", a, b, Run([&] { return RealMul(a, b); }),
        Run([&] { return FromImage(MultiplyOnImages(x, y)); }));
  Check("div", a, b, Run([&] { return RealDiv(a, b); }),
        Run([&] { return FromImage(DivideOnImages(x, y)); }));
  Check("sqrt", a, b, Run([&] { return RealSqrt(a); }),
        Run([&] { return FromImage(RootOnImage(x)); }));
  const Complex za{a, b}, zb{LoadReal48(bytes + 12), LoadReal48(bytes + 18)};
  CheckComplex("mul", RunComplex([&] { return ComplexMul(za, zb); }),
               RunComplex([&] { return MultiplyExactly(za, zb); }));
  if (!ComplexIsZero(zb)) {
    CheckComplex("div", RunComplex([&] { return ComplexDiv(za, zb); }),
                 RunComplex([&] { return DivideExactly(za, zb); }));
  }
  return 0;
}
