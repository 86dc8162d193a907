// DES as OpenSSL's libcrypto computes it, one ECB block at a time: the independent reference that
// the engine's results are compared with.
#pragma once

#include "test_support.h"

Block ReferenceEncrypt(const Block& key, const Block& block);
Block ReferenceDecrypt(const Block& key, const Block& block);
