#include "tests/support/seeded_random.h"

#include <cstdio>
#include <cstdlib>

namespace morrowgate {

namespace {

std::uint32_t ChooseSeed() {
  if (const char* text = std::getenv("MORROWGATE_TEST_SEED")) {
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
  }
  return std::random_device{}();
}

}  // namespace

SeededRandom::SeededRandom(std::uint32_t seed) : seed_(seed), generator_(seed_) {}

SeededRandom::SeededRandom() : SeededRandom(ChooseSeed()) {
  std::printf("random seed %lu (replay with MORROWGATE_TEST_SEED=%lu)\n",
              static_cast<unsigned long>(seed_), static_cast<unsigned long>(seed_));
}

std::string SeededRandom::Replay() const { return "MORROWGATE_TEST_SEED=" + std::to_string(seed_); }

unsigned char SeededRandom::Byte() { return static_cast<unsigned char>(Below(256)); }

BlockBytes SeededRandom::NextBlock() {
  BlockBytes block;
  for (auto& byte : block) byte = static_cast<char>(Byte());
  return block;
}

unsigned SeededRandom::Below(unsigned bound) {
  return std::uniform_int_distribution<unsigned>(0, bound - 1)(generator_);
}

std::string SeededRandom::Text(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(1 + Below(255));
  return text;
}

}  // namespace morrowgate
