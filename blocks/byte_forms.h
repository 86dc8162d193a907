// Byte strings and the forms they are printed in. A byte string of any length is a std::string,
// which holds zero bytes like any other.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "blocks/block_codec.h"

namespace morrowgate {

// The first 8 bytes of bytes, zero bytes standing in for missing ones, as the panels take a key.
inline BlockBytes BlockOf(std::string_view bytes) {
  BlockBytes block{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
  return block;
}

inline std::string BytesOf(const BlockBytes& block) { return {block.begin(), block.end()}; }

// Two uppercase digits a byte, the high half first.
inline std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  for (const char c : bytes) {
    const unsigned byte = static_cast<unsigned char>(c);
    digits += kDigits[byte >> 4];
    digits += kDigits[byte & 15u];
  }
  return digits;
}

inline std::string Hex(const BlockBytes& block) { return Hex(BytesOf(block)); }

// Eight digits "0" and "1" a byte, the most significant bit first.
inline std::string Binary(std::string_view bytes) {
  std::string digits;
  for (const char c : bytes) {
    for (int bit = 7; bit >= 0; --bit) {
      digits += ((static_cast<unsigned char>(c) >> bit) & 1) ? '1' : '0';
    }
  }
  return digits;
}

}  // namespace morrowgate
