// Bytes in the forms both test suites build and compare them in: the program's 8-byte blocks and
// their printed forms (blocks/byte_forms.h), and the spellings that only expected box texts and
// failures are written in. A byte string of any length is a std::string, which may hold zero bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "blocks/block_codec.h"
#include "blocks/byte_forms.h"

namespace morrowgate {

// The 8 bytes at bytes, zero bytes included, as the engine's block fields hold them.
BlockBytes BlockAt(const char* bytes);

// The block that exactly 16 hexadecimal digits of either case stand for, read as the program reads
// them; anything else is malformed test data, and throws std::invalid_argument naming the digits.
BlockBytes BlockOfHex(std::string_view digits);

// Uppercase digits of count bytes at bytes, the high half of each byte first.
std::string Hex(const void* bytes, std::size_t count);

// The text that a zero-terminated string holding these bytes reads as: up to the first zero.
std::string TextOf(std::string_view bytes);
std::string TextOf(const BlockBytes& block);
// 16 uppercase digits for every 8-byte block, a last partial block completed by zero bytes.
std::string BlockHex(std::string_view bytes);

// The characters '0' and '1', eight for each byte of the block, the most significant bit first.
std::string Binary(const BlockBytes& block);

// A bit array as the characters '0' and '1'; an entry that is neither shows as '0' plus its value.
std::string BitText(const char* bits, unsigned count);

}  // namespace morrowgate
