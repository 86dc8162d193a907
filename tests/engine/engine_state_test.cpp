// The engine object: zero from construction, two independent key slots that take exactly eight key
// bytes, and operations that each write only their own result fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/cipher_engine.h"
#include "tests/support/bytes.h"
#include "tests/support/openssl_des.h"
#include "tests/support/seeded_random.h"
#include "tests/support/shift_schedule_guard.h"

namespace morrowgate {

namespace {

bool AllZero(const void* bytes, std::size_t count) {
  const auto* byte = static_cast<const unsigned char*>(bytes);
  return std::all_of(byte, byte + count, [](unsigned char b) { return b == 0; });
}

TEST(EngineStateTest, ConstructionZeroesEveryField) {
  // Construct over storage that is anything but zero, so that only the constructor can zero it.
  alignas(CipherEngine) static unsigned char storage[sizeof(CipherEngine)];
  std::memset(storage, 0xA5, sizeof storage);
  CipherEngine* engine = new (storage) CipherEngine;
  EXPECT_TRUE(AllZero(engine, sizeof *engine));
  engine->~CipherEngine();
  EXPECT_TRUE(AllZero(&theEngine, sizeof theEngine)) << "theEngine before anything used it";
}

TEST(EngineStateTest, UnloadedSlotsEncipherUnderTheAllZeroKey) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  const BlockBytes zeroKey{};
  auto engine = std::make_unique<CipherEngine>();
  for (int slot : {0, 1}) {
    for (int i = 0; i < 8; ++i) {
      const BlockBytes block = random.NextBlock();
      SCOPED_TRACE("slot " + std::to_string(slot) + ", block " + Hex(block));
      engine->EncryptBlock(block.data(), slot);
      EXPECT_EQ(Hex(BlockAt(engine->cipherBytes)), Hex(OpenSslEncrypt(zeroKey, block)));
      engine->DecryptBlock(block.data(), slot);
      EXPECT_EQ(Hex(BlockAt(engine->plainBytes)), Hex(OpenSslDecrypt(zeroKey, block)));
    }
    // Which is what loading eight zero bytes, an empty key text in a zeroed buffer, gives.
    engine->LoadKey(zeroKey.data(), slot);
    EXPECT_TRUE(AllZero(engine->roundKeys[slot], sizeof engine->roundKeys[slot]));
  }
}

TEST(EngineStateTest, LoadingOneSlotLeavesTheOtherAlone) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (int slot : {0, 1}) {
    const int other = 1 - slot;
    const BlockBytes otherKey = random.NextBlock();
    const BlockBytes firstKey = random.NextBlock();
    const BlockBytes secondKey = random.NextBlock();
    const BlockBytes block = random.NextBlock();
    auto engine = std::make_unique<CipherEngine>();
    engine->LoadKey(otherKey.data(), other);
    engine->LoadKey(firstKey.data(), slot);
    char otherRoundKeys[sizeof engine->roundKeys[0]];
    std::memcpy(otherRoundKeys, engine->roundKeys[other], sizeof otherRoundKeys);
    engine->LoadKey(secondKey.data(), slot);
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(std::memcmp(otherRoundKeys, engine->roundKeys[other], sizeof otherRoundKeys), 0);
    engine->EncryptBlock(block.data(), slot);
    EXPECT_EQ(Hex(BlockAt(engine->cipherBytes)), Hex(OpenSslEncrypt(secondKey, block)));
    engine->EncryptBlock(block.data(), other);
    EXPECT_EQ(Hex(BlockAt(engine->cipherBytes)), Hex(OpenSslEncrypt(otherKey, block)));
  }
}

TEST(EngineStateTest, OnlyTheFirstEightKeyBytesLessTheirParityBitsCount) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (int trial = 0; trial < 16; ++trial) {
    const BlockBytes key = random.NextBlock();
    // Exactly eight bytes, so that a sanitizer sees a read beyond them.
    const std::unique_ptr<char[]> exactKey(new char[8]);
    std::memcpy(exactKey.get(), key.data(), 8);
    auto engine = std::make_unique<CipherEngine>();
    engine->LoadKey(exactKey.get(), 0);

    std::vector<std::string> variants;
    for (unsigned parityMask : {0xFFu, 0x55u, 0x80u, static_cast<unsigned>(random.Byte())}) {
      std::string flipped(key.data(), 8);
      for (int i = 0; i < 8; ++i) {
        if (parityMask >> i & 1) flipped[i] = static_cast<char>(flipped[i] ^ 1);
      }
      variants.push_back(flipped);
    }
    std::string longer(key.data(), 8);
    for (int i = 0; i < 12; ++i) longer += static_cast<char>(random.Byte());
    variants.push_back(longer);

    for (const std::string& variant : variants) {
      SCOPED_TRACE("key " + Hex(key) + " against " + Hex(variant.data(), variant.size()));
      engine->LoadKey(variant.data(), 1);
      EXPECT_EQ(
          std::memcmp(engine->roundKeys[0], engine->roundKeys[1], sizeof engine->roundKeys[0]), 0);
    }
  }
}

TEST(EngineStateTest, EncryptBlockOfCipherBytesEnciphersTheLastCiphertextInPlace) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  auto engine = std::make_unique<CipherEngine>();
  for (int trial = 0; trial < 16; ++trial) {
    const BlockBytes key = random.NextBlock();
    const BlockBytes block = random.NextBlock();
    SCOPED_TRACE("key " + Hex(key) + ", block " + Hex(block));
    engine->LoadKey(key.data(), 1);
    engine->EncryptBlock(block.data(), 1);
    engine->EncryptBlock(engine->cipherBytes, 1);
    const BlockBytes twice = OpenSslEncrypt(key, OpenSslEncrypt(key, block));
    EXPECT_EQ(Hex(BlockAt(engine->cipherBytes)), Hex(twice));
    char bits[64];
    CipherEngine::SpreadBits(twice.data(), bits, 64);
    EXPECT_EQ(BitText(engine->cipherBits, 64), BitText(bits, 64));
  }
}

// Where each field lies in the object, so that a write outside an operation's own fields shows up.
struct Field {
  const char* name;
  std::size_t offset;
  std::size_t size;
};

#define ENGINE_FIELD(name) \
  Field { #name, offsetof(CipherEngine, name), sizeof(CipherEngine::name) }
const Field kFields[] = {
    {"roundKeys[0]", offsetof(CipherEngine, roundKeys), sizeof(CipherEngine::roundKeys[0])},
    {"roundKeys[1]", offsetof(CipherEngine, roundKeys) + sizeof(CipherEngine::roundKeys[0]),
     sizeof(CipherEngine::roundKeys[1])},
    ENGINE_FIELD(cipherBits),
    ENGINE_FIELD(plainBits),
    ENGINE_FIELD(cipherBytes),
    ENGINE_FIELD(plainBytes),
    ENGINE_FIELD(cipherBinaryText),
    ENGINE_FIELD(cipherHexText),
    ENGINE_FIELD(cipherText),
    ENGINE_FIELD(plainText),
    ENGINE_FIELD(messageCipher),
    ENGINE_FIELD(messagePlain),
};
#undef ENGINE_FIELD

TEST(EngineStateTest, FieldTableCoversTheWholeObject) {
  std::size_t covered = 0;
  for (const Field& field : kFields) covered += field.size;
  EXPECT_EQ(covered, sizeof(CipherEngine));
}

const char kMessage[] = "seventeen bytes!!";  // two whole blocks and a tail of one byte

const struct {
  const char* name;
  void (*run)(CipherEngine& engine);
  std::vector<std::string> writes;
} kOperations[] = {
    {"LoadKey slot 0", [](CipherEngine& e) { e.LoadKey("Morrowga", 0); }, {"roundKeys[0]"}},
    {"LoadKey slot 1", [](CipherEngine& e) { e.LoadKey("Morrowga", 1); }, {"roundKeys[1]"}},
    {"MakeRoundKeys slot 1",
     [](CipherEngine& e) {
       const char permutedKey[56] = {1, 0, 1, 1};
       e.MakeRoundKeys(permutedKey, 1);
     },
     {"roundKeys[1]"}},
    {"EncryptBlock",
     [](CipherEngine& e) { e.EncryptBlock("12345678", 0); },
     {"cipherBits", "cipherBytes"}},
    {"DecryptBlock",
     [](CipherEngine& e) { e.DecryptBlock("12345678", 1); },
     {"plainBits", "plainBytes"}},
    {"FeistelRound",
     [](CipherEngine& e) {
       char left[32] = {1};
       char right[32] = {0, 1};
       e.FeistelRound(left, right, 3, 1);
     },
     {}},
    {"CipherBinary", [](CipherEngine& e) { e.CipherBinary(); }, {"cipherBinaryText"}},
    {"CipherHex", [](CipherEngine& e) { e.CipherHex(); }, {"cipherHexText"}},
    {"CipherChars", [](CipherEngine& e) { e.CipherChars(); }, {"cipherText"}},
    {"PlainChars", [](CipherEngine& e) { e.PlainChars(); }, {"plainText"}},
    {"EncryptMessage",
     [](CipherEngine& e) { e.EncryptMessage(kMessage, 17, 0); },
     {"messageCipher", "cipherBits", "cipherBytes"}},
    {"DecryptMessage",
     [](CipherEngine& e) { e.DecryptMessage(kMessage, 17, 1); },
     {"messagePlain", "plainBits", "plainBytes", "cipherBits", "cipherBytes"}},
    {"DecryptMessage of whole blocks",
     [](CipherEngine& e) { e.DecryptMessage(kMessage, 16, 1); },
     {"messagePlain", "plainBits", "plainBytes"}},
    {"MessageCipher and MessagePlain",
     [](CipherEngine& e) {
       e.MessageCipher();
       e.MessagePlain();
     },
     {}},
    {"ReverseShiftSchedule", [](CipherEngine&) { CipherEngine::ReverseShiftSchedule(); }, {}},
    {"SwapShiftScheduleHalves", [](CipherEngine&) { CipherEngine::SwapShiftScheduleHalves(); }, {}},
};

TEST(EngineStateTest, EachOperationWritesOnlyItsOwnFields) {
  SeededRandom random;
  SCOPED_TRACE(random.Replay());
  for (const auto& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    const ShiftScheduleGuard guard;
    // Loaded slots and bit arrays of 0s and 1s, as the engine's contract asks; everything else
    // holds arbitrary bytes, which no operation may touch unless it writes that field.
    auto engine = std::make_unique<CipherEngine>();
    engine->LoadKey(random.NextBlock().data(), 0);
    engine->LoadKey(random.NextBlock().data(), 1);
    for (char& bit : engine->cipherBits) bit = static_cast<char>(random.Below(2));
    for (char& bit : engine->plainBits) bit = static_cast<char>(random.Below(2));
    const std::size_t firstByteField = offsetof(CipherEngine, cipherBytes);
    auto* raw = reinterpret_cast<unsigned char*>(engine.get());
    for (std::size_t i = firstByteField; i < sizeof(CipherEngine); ++i) raw[i] = random.Byte();

    const auto before = std::make_unique<CipherEngine>(*engine);
    operation.run(*engine);
    const auto* old = reinterpret_cast<const unsigned char*>(before.get());
    for (const Field& field : kFields) {
      const bool mayWrite = std::find(operation.writes.begin(), operation.writes.end(),
                                      field.name) != operation.writes.end();
      if (mayWrite) continue;
      EXPECT_EQ(std::memcmp(raw + field.offset, old + field.offset, field.size), 0)
          << "changed " << field.name;
    }
  }
}

}  // namespace

}  // namespace morrowgate
