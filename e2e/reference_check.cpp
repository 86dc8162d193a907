#include "reference_check.h"

#include "driver_config.h"
#include "known_answers.h"

bool ReferenceMatchesVectors(std::string& why) {
  int malformed = 0;
  std::vector<Kat> vectors = LoadKnownAnswers(Config().vectorsPath, malformed);
  if (static_cast<int>(vectors.size()) != kPublishedVectorCount || malformed != 0) {
    why = Config().vectorsPath + ": " + std::to_string(vectors.size()) + " vectors and " +
          std::to_string(malformed) + " malformed lines, expected " +
          std::to_string(kPublishedVectorCount) + " vectors";
    return false;
  }
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    const Kat& kat = vectors[i];
    ReferenceDes des(kat.key, kStandardShifts);
    if (des.Encrypt(kat.plain) != kat.cipher || des.Decrypt(kat.cipher) != kat.plain) {
      why = "the reference DES fails vector " + std::to_string(i + 1);
      return false;
    }
  }
  return true;
}
