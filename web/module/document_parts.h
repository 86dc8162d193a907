// The pieces that every JSON document of the page's module is made of: a block or key read from
// 16 hexadecimal digits, the document that answers a bad argument, and one block's trace.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "lessons/bit_arrays.h"
#include "lessons/byte_forms.h"
#include "lessons/trace.h"

// 16 hexadecimal digits as the 8 bytes they stand for; nothing for anything else.
std::optional<BlockBytes> BlockOfHex(const std::string& digits);

// Bits of the lessons (one char each, 0 or 1) as uppercase hexadecimal digits, most significant
// bit first.
template <std::size_t count>
std::string HexOf(const std::array<char, count>& bits) {
  return BitsHex(bits.data(), count);
}

// {"error": what}
std::string ErrorDocument(const std::string& what);

// Every value of one block's trace in uppercase hexadecimal digits (C and D as 7 digits, K and E
// as 12, L, R, S and f as 8), with the eight S-box lookups of every round.
nlohmann::json HexTraceJson(const BlockTrace& trace);
