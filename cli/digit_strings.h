// The digit strings of the command line: hexadecimal bytes, keys and blocks, and numbers. Each
// failure is a UsageError naming the option and, for a character at fault, its position (counted
// in characters from 1) and the character itself.
#pragma once

#include <string>

#include "blocks/byte_forms.h"

namespace morrowgate {

// Two digits a byte, the high half first, in either case; an even number of digits.
std::string BytesFromHex(const std::string& option, const std::string& digits);

// Exactly 16 digits: one key or block.
BlockBytes BlockFromHex(const std::string& option, const std::string& digits);

// A decimal number from low to high.
unsigned long long NumberFromDecimal(const std::string& option, const std::string& digits,
                                     unsigned long long low, unsigned long long high);

}  // namespace morrowgate
