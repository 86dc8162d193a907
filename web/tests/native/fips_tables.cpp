// Prints FIPS 46-3's permutation tables as the test kit's DES (tests/support/fips_des.h) applies
// them, found by sending bits through it rather than read from any table, one line a table:
// NAME followed by the input position (from 1) of each output position. IP, E, PC-1 and PC-2 come
// from one set bit each; P from the S-box outputs and f of blocks drawn at random; IP^-1 is IP's
// inverse, as the standard defines it. The browser tests judge the page's wiring view by it.
// Usage: fips_tables
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"

namespace morrowgate {

namespace {

// Bit n (1 = most significant) of a width-bit number set alone.
std::uint64_t Bit(int width, int n) { return std::uint64_t{1} << (width - n); }

FipsDesSteps Steps(std::uint64_t key, std::uint64_t input) {
  return TraceFipsDes(NumberAsBlock(key), NumberAsBlock(input), kStandardShiftSchedule, false);
}

// For every output position of a width-bit result, the input position whose set bit lands there;
// positions that no input reaches stay 0. result(n) is the output for input bit n alone.
template <typename Result>
std::vector<int> Probe(int inputs, int width, Result result) {
  std::vector<int> table(width, 0);
  for (int n = 1; n <= inputs; ++n) {
    const std::uint64_t out = result(n);
    for (int i = 1; i <= width; ++i) {
      if (out & Bit(width, i)) table[i - 1] = n;
    }
  }
  return table;
}

void Print(const char* name, const std::vector<int>& table) {
  std::printf("%s", name);
  for (int position : table) std::printf(" %d", position);
  std::printf("\n");
}

}  // namespace

}  // namespace morrowgate

int main() {
  using namespace morrowgate;
  const std::vector<int> ip = Probe(64, 64, [](int n) {
    const FipsDesSteps steps = Steps(0, Bit(64, n));
    return (std::uint64_t{steps.left[0]} << 32) | steps.right[0];
  });
  std::vector<int> fp(64);
  for (int i = 0; i < 64; ++i) fp[ip[i] - 1] = i + 1;
  // E's outputs that take bit n of R0 all carry it: an input whose IP puts a bit at R0's bit n.
  std::vector<int> e(48, 0);
  for (int n = 1; n <= 32; ++n) {
    const std::uint64_t expanded = Steps(0, Bit(64, ip[32 + n - 1])).expanded[0];
    for (int i = 1; i <= 48; ++i) {
      if (expanded & Bit(48, i)) e[i - 1] = n;
    }
  }
  const std::vector<int> pc1 = Probe(64, 56, [](int n) {
    const FipsDesSteps steps = Steps(Bit(64, n), 0);
    return (std::uint64_t{steps.c[0]} << 28) | steps.d[0];
  });
  // PC-2 picks from C1 D1: each key bit that PC-1 keeps sits at one position there.
  std::vector<int> pc2(48, 0);
  for (int n = 1; n <= 64; ++n) {
    const FipsDesSteps steps = Steps(Bit(64, n), 0);
    const std::uint64_t halves = (std::uint64_t{steps.c[1]} << 28) | steps.d[1];
    for (int p = 1; p <= 56; ++p) {
      if (!(halves & Bit(56, p))) continue;
      for (int i = 1; i <= 48; ++i) {
        if (steps.roundKey[0] & Bit(48, i)) pc2[i - 1] = p;
      }
    }
  }
  // f's bit i is the S-box output bit that agrees with it on every one of many random blocks.
  std::mt19937_64 random(46);  // any seed: the agreement is the same for every one
  std::vector<std::uint64_t> agree(32, ~std::uint64_t{0});
  for (int sample = 0; sample < 200; ++sample) {
    const FipsDesSteps steps = Steps(random(), random());
    for (int i = 1; i <= 32; ++i) {
      const bool bit = steps.function[0] & Bit(32, i);
      for (int j = 1; j <= 32; ++j) {
        if (bit != static_cast<bool>(steps.substituted[0] & Bit(32, j)))
          agree[i - 1] &= ~Bit(32, j);
      }
    }
  }
  std::vector<int> p(32, 0);
  for (int i = 1; i <= 32; ++i) {
    for (int j = 1; j <= 32; ++j) {
      if (agree[i - 1] & Bit(32, j)) p[i - 1] = j;
    }
  }
  Print("IP", ip);
  Print("FP", fp);
  Print("E", e);
  Print("P", p);
  Print("PC1", pc1);
  Print("PC2", pc2);
  return 0;
}
