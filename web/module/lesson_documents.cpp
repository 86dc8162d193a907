#include "web/module/lesson_documents.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "engine/des_facts.h"
#include "engine/des_tables.h"
#include "engine/rotation_table.h"
#include "lessons/avalanche.h"
#include "lessons/json/lesson_json.h"
#include "lessons/key_facts.h"
#include "lessons/trace.h"
#include "web/module/document_parts.h"

namespace {

using nlohmann::json;

json FactsJson(const KeyFacts& facts) {
  json roundKeys = json::array();
  for (const RoundKey& key : facts.roundKeys) roundKeys.push_back(HexOf(key));
  return {{"key", Hex(facts.key)},
          {"parity", facts.parityOk},
          {"effective", HexOf(facts.effective)},
          {"oddParityKey", Hex(facts.oddParityKey)},
          {"roundKeys", roundKeys},
          {"distinct", facts.distinctRoundKeys},
          {"weak", facts.weak},
          {"semiWeakPartner",
           facts.semiWeakPartner ? json(Hex(*facts.semiWeakPartner)) : json(nullptr)}};
}

std::optional<FlipTarget> TargetOf(const std::string& name) {
  for (const FlipTarget target : {FlipTarget::Plain, FlipTarget::Key}) {
    if (name == FlipTargetName(target)) return target;
  }
  return std::nullopt;
}

// The first 4 bits of the half of C0 D0 that starts at bit `from`, as "0011": every key with few
// round keys has halves that repeat such a pattern.
std::string HalfPattern(const PermutedKey& effective, unsigned from) {
  std::string bits;
  for (unsigned i = from; i < from + 4; ++i) bits += effective[i] ? '1' : '0';
  return bits;
}

}  // namespace

std::string TraceDocument(const std::string& keyHex, const std::string& inputHex, bool decrypt,
                          bool reverse, bool swap) {
  const auto key = BlockOfHex(keyHex);
  const auto input = BlockOfHex(inputHex);
  if (!key || !input) return ErrorDocument("key and input are 16 hexadecimal digits each");
  return HexTraceJson(TraceBlock(*key, *input, decrypt, RotationsUnderRules(reverse, swap))).dump();
}

std::string KeyFactsDocument(const std::string& keyHex, bool reverse, bool swap) {
  const auto key = BlockOfHex(keyHex);
  if (!key) return ErrorDocument("a key is 16 hexadecimal digits");
  return FactsJson(FactsOf(*key, RotationsUnderRules(reverse, swap))).dump();
}

std::string FewRoundKeysDocument(bool reverse, bool swap) {
  json keys = json::array();
  for (const KeyFacts& facts : KeysWithFewRoundKeys(RotationsUnderRules(reverse, swap))) {
    keys.push_back(
        {{"key", Hex(facts.key)},
         {"distinct", facts.distinctRoundKeys},
         {"weak", facts.weak},
         {"semiWeakPartner",
          facts.semiWeakPartner ? json(Hex(*facts.semiWeakPartner)) : json(nullptr)},
         {"halves",
          {HalfPattern(facts.effective, 0), HalfPattern(facts.effective, kKeyHalfBits)}}});
  }
  return keys.dump();
}

std::string SpreadDocument(const std::string& keyHex, const std::string& inputHex,
                           const std::string& target, unsigned bit, bool reverse, bool swap) {
  const auto key = BlockOfHex(keyHex);
  const auto input = BlockOfHex(inputHex);
  const auto flip = TargetOf(target);
  if (!key || !input || !flip || bit < 1 || bit > kBlockBits) {
    return ErrorDocument("a key, a block, plain or key, and a bit from 1 to 64");
  }
  return SpreadJson(*flip, bit,
                    SpreadOfFlip(*key, *input, *flip, bit, RotationsUnderRules(reverse, swap)))
      .dump();
}

std::string SampleTalliesDocument(const std::string& target, unsigned bit, unsigned samples,
                                  const std::string& seed, bool reverse, bool swap) {
  const auto flip = TargetOf(target);
  // A decimal number of 64 bits, as the CLI's --seed takes it; a larger one is refused, not cut.
  std::uint64_t seedValue = 0;
  const char* const seedEnd = seed.data() + seed.size();
  const auto [parsedTo, parseError] = std::from_chars(seed.data(), seedEnd, seedValue);
  if (!flip || bit < 1 || bit > kBlockBits || samples == 0 || seed.empty() ||
      seed.find_first_not_of("0123456789") != std::string::npos || parseError != std::errc() ||
      parsedTo != seedEnd) {
    return ErrorDocument("plain or key, a bit from 1 to 64, a count of samples and a seed");
  }
  const SpreadTallies tallies =
      TallyFlips({}, {}, *flip, {bit}, samples, seedValue, RotationsUnderRules(reverse, swap))
          .tallies;
  return TalliesJson(*flip, {bit}, samples, seedValue, tallies).dump();
}

std::string SBoxesDocument() {
  json boxes = json::array();
  for (unsigned box = 0; box < 8; ++box) {
    json rows = json::array();
    for (unsigned row = 0; row < 4; ++row) {
      const unsigned char* entries = kSBoxes + box * 64 + row * 16;
      rows.push_back(std::vector<unsigned>(entries, entries + 16));
    }
    boxes.push_back(rows);
  }
  return boxes.dump();
}

std::string LessonTextsDocument() { return LessonTextsJson().dump(); }
