// The published DES known answers of tests/data/des_kat.txt: NBS SP 500-20 as republished in NIST
// SP 800-17 and SP 800-20, and the ECB example of FIPS PUB 81.
#pragma once

#include <vector>

#include "tests/support/bytes.h"

struct Kat {
  Block key;
  Block plain;
  Block cipher;
  unsigned line;  // in the data file, for failure messages
};

// Every "KEY PLAINTEXT CIPHERTEXT" line of the file, read once; '#' lines and blank lines are
// comments. A file that cannot be opened and a malformed line fail the test that reads them.
const std::vector<Kat>& KnownAnswers();
