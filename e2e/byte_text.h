// Expected box texts built by the driver itself from bytes: hexadecimal and binary digits, and the
// zero-terminated reading of a byte string.
#pragma once

#include <string>

// Two uppercase digits per byte, the high half first.
std::string HexOfBytes(const std::string& bytes);
// Eight digits "0"/"1" per byte, most significant bit first.
std::string BinaryOfBytes(const std::string& bytes);
// The hexadecimal text of a ciphertext, 16 digits a block, a last partial block completed by zero
// bytes.
std::string BlockHexOfBytes(const std::string& bytes);
// The bytes that hexadecimal digits (either case) stand for, two digits a byte.
std::string BytesOfHex(const std::string& hex);
// The bytes before the first zero byte: what a zero-terminated text carries.
std::string UntilZero(const std::string& bytes);
