// What the panels' commands take from a fuzzer's input: the standard panel's form chosen by a
// byte, and how much of each text the tail panel's commands read, as tail_panel.h states it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/standard_panel.h"
#include "ui/tail_panel.h"

inline CipherForm ChosenForm(std::uint8_t byte) {
  constexpr CipherForm kForms[] = {CipherForm::Hex, CipherForm::Binary, CipherForm::Chars};
  return kForms[byte % 3];
}

constexpr std::size_t kPlainLimit = 1023;                        // TailEncrypt's plaintext
constexpr std::size_t kCipherBoxLimit = kTailCipherBoxSize - 1;  // TailDecrypt and HexToMessage
constexpr std::size_t kHexCipherLimit = 1024;                    // MessageToHex's ciphertext
