// DES as OpenSSL's libcrypto computes it, and the any-length mode built on it: the second
// independent reference of the native tests. Every key is taken, weak keys and wrong parity
// included, as the engine takes it.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/bytes.h"

namespace morrowgate {

BlockBytes OpenSslEncrypt(const BlockBytes& key, const BlockBytes& block);
BlockBytes OpenSslDecrypt(const BlockBytes& key, const BlockBytes& block);

// TailModeEncrypt and TailModeDecrypt on OpenSSL's DES.
std::string OpenSslEncryptMessage(const BlockBytes& key, std::string_view message);
std::string OpenSslDecryptMessage(const BlockBytes& key, std::string_view cipher);

}  // namespace morrowgate
