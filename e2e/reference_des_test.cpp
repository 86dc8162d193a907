// The driver's reference DES and tail mode, checked against the published vectors and against the
// defining properties of the tail rule before the other cases trust them.
#include "reference_des.h"

#include <string>

#include "byte_text.h"
#include "driver_config.h"
#include "harness.h"
#include "known_answers.h"
#include "reference_check.h"

E2E_TEST(reference_des, gives_every_published_vector_both_ways) {
  int malformed = 0;
  std::vector<Kat> vectors = LoadKnownAnswers(Config().vectorsPath, malformed);
  CHECK_EQ(static_cast<int>(vectors.size()), kPublishedVectorCount);
  CHECK_EQ(malformed, 0);
  int wrong = 0;
  for (const Kat& kat : vectors) {
    ReferenceDes des(kat.key, kStandardShifts);
    wrong += des.Encrypt(kat.plain) != kat.cipher;
    wrong += des.Decrypt(kat.cipher) != kat.plain;
  }
  CHECK_EQ(wrong, 0);
}

E2E_TEST(reference_des, key_parity_bits_play_no_part) {
  ReferenceDes des(0x0123456789ABCDEFu, kStandardShifts);
  ReferenceDes parityFlipped(0x0123456789ABCDEFu ^ 0x0101010101010101u, kStandardShifts);
  CHECK_EQ(des.Encrypt(0x4E6F772069732074u), parityFlipped.Encrypt(0x4E6F772069732074u));
}

E2E_TEST(reference_des, changed_shift_schedule_changes_the_cipher_and_still_inverts) {
  ShiftSchedule reversed = {1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1, 1};
  ReferenceDes standard(0x133457799BBCDFF1u, kStandardShifts);
  ReferenceDes changed(0x133457799BBCDFF1u, reversed);
  Block plain = 0x0123456789ABCDEFu;
  CHECK(changed.Encrypt(plain) != standard.Encrypt(plain));
  CHECK_EQ(changed.Decrypt(changed.Encrypt(plain)), plain);
  // A key whose permuted halves are all zero bits is left alone by any rotation.
  ReferenceDes zeroStandard(0, kStandardShifts);
  ReferenceDes zeroChanged(0, reversed);
  CHECK_EQ(zeroChanged.Encrypt(plain), zeroStandard.Encrypt(plain));
}

E2E_TEST(reference_des, tail_mode_lengths_and_round_trip) {
  ReferenceDes des(BlockOfText("tail key"), kStandardShifts);
  std::string message;
  for (int i = 0; i < 40; ++i) message += static_cast<char>('A' + i % 26);
  for (std::size_t length = 0; length <= message.size(); ++length) {
    std::string plain = message.substr(0, length);
    std::string cipher = TailModeEncrypt(des, plain);
    CHECK_EQ(cipher.size(), length < 8 ? std::size_t{8} : length);
    std::string back = TailModeDecrypt(des, cipher);
    if (length < 8) back = UntilZero(back);
    CHECK_EQ(back, plain);
  }
  // A 9-byte message: block one is plain ECB, byte 8 is the tail XOR the encryption of block one.
  std::string nine = message.substr(0, 9);
  std::string cipher = TailModeEncrypt(des, nine);
  Block first = des.Encrypt(BlockOfText(nine));
  CHECK_EQ(cipher.substr(0, 8), BytesOfBlock(first));
  CHECK_EQ(static_cast<unsigned char>(cipher[8]),
           static_cast<unsigned char>(nine[8] ^ BytesOfBlock(des.Encrypt(first))[0]));
}
