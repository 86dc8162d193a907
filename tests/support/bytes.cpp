#include "tests/support/bytes.h"

#include <stdexcept>

#include "blocks/hex_digits.h"

namespace morrowgate {

BlockBytes BlockAt(const char* bytes) { return BlockOf(std::string(bytes, kBlockBytes)); }

BlockBytes BlockOfHex(std::string_view digits) {
  const HexReading reading = ReadHexBlock(digits);
  if (reading.fault != HexReading::Fault::kNone) {
    throw std::invalid_argument("not a block in hexadecimal digits: '" + std::string(digits) + "'");
  }
  return BlockOf(reading.bytes);
}

std::string Hex(const void* bytes, std::size_t count) {
  return Hex(std::string(static_cast<const char*>(bytes), count));
}

std::string Binary(const BlockBytes& block) { return Binary(BytesOf(block)); }

std::string BitText(const char* bits, unsigned count) {
  std::string text;
  for (unsigned i = 0; i < count; ++i) text += static_cast<char>('0' + bits[i]);
  return text;
}

std::string TextOf(std::string_view bytes) {
  return std::string(bytes.substr(0, bytes.find('\0')));
}
std::string TextOf(const BlockBytes& block) { return TextOf(BytesOf(block)); }

std::string BlockHex(std::string_view bytes) {
  std::string blocks(bytes);
  blocks.resize((bytes.size() + 7) / 8 * 8, '\0');
  return Hex(blocks);
}

}  // namespace morrowgate
