// DES written from FIPS 46-3 on 64-bit integers (bit 1 of the standard is the most significant
// bit), with the table of key-schedule left rotations as a parameter. It shares nothing with the
// engine, so that it can judge the engine, and it is itself checked against the published vectors
// and against OpenSSL. Both test suites build it: the native tests and the Windows driver.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/block_cipher.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

// Every value that one block takes on its way through DES, as FIPS 46-3 names them, for judging a
// trace. C and D are 28-bit numbers, K, E and E xor K 48-bit ones, the others 32 bits; index i is
// C_i, D_i, L_i, R_i, and round i + 1 for K, E, E xor K, S (the eight S-box outputs) and f.
struct FipsDesSteps {
  std::array<std::uint32_t, 17> c, d, left, right;
  std::array<std::uint64_t, 16> roundKey, expanded, mixed;
  std::array<std::uint32_t, 16> substituted, function;
  std::uint64_t output;
};

// Deciphering takes the round keys K16 ... K1; roundKey holds them in the order they were used.
FipsDesSteps TraceFipsDes(const BlockBytes& key, const BlockBytes& input,
                          const ShiftSchedule& shifts, bool decrypt);

// The steps as NAME VALUE pairs, named and written as tests/data/des_worked_example.txt writes them
// (uppercase hexadecimal digits, most significant first): C0 ... C16, D0 ... D16, K1 ... K16, IP,
// then per round i E<i>, EK<i>, S<i>, F<i>, then L0 ... L16, R0 ... R16 and OUTPUT.
std::vector<std::pair<std::string, std::string>> NamedSteps(const FipsDesSteps& steps);

class FipsDes : public BlockCipher {
 public:
  // Every key is taken, weak keys and wrong parity included; the parity bits play no part. With
  // fewer than 16 rounds, DES reduced to rounds 1 to `rounds` (the first round keys of the
  // schedule), the halves exchanged after the last as after the 16th.
  explicit FipsDes(const BlockBytes& key, const ShiftSchedule& shifts = kStandardShiftSchedule,
                   int rounds = 16);
  BlockBytes Encrypt(const BlockBytes& plain) const override;
  BlockBytes Decrypt(const BlockBytes& cipher) const override;

 private:
  std::uint64_t Crypt(std::uint64_t input, bool decrypt) const;
  std::array<std::uint64_t, 16> roundKeys_;
  int rounds_;
};

}  // namespace morrowgate
