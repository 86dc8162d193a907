#include "web/module/document_parts.h"

#include "blocks/hex_digits.h"

namespace {

using nlohmann::json;

json RoundJson(const RoundTrace& round) {
  json lookups = json::array();
  for (unsigned box = 0; box < 8; ++box) {
    const SBoxLookup lookup = LookupOf(round, box);
    lookups.push_back({{"row", lookup.row}, {"column", lookup.column}, {"output", lookup.output}});
  }
  return {{"key", round.key + 1}, {"e", HexOf(round.e)}, {"ek", HexOf(round.ek)},
          {"s", HexOf(round.s)},  {"f", HexOf(round.f)}, {"l", HexOf(round.l)},
          {"r", HexOf(round.r)},  {"sboxes", lookups}};
}

}  // namespace

std::optional<BlockBytes> BlockOfHex(const std::string& digits) {
  const std::optional<std::uint64_t> number = NumberOfHex(digits);
  if (!number) return std::nullopt;
  return NumberAsBlock(*number);
}

std::string ErrorDocument(const std::string& what) { return json{{"error", what}}.dump(); }

json HexTraceJson(const BlockTrace& trace) {
  json schedule = json::array();
  for (const KeyScheduleStep& step : trace.schedule) {
    schedule.push_back({{"c", HexOf(step.c)}, {"d", HexOf(step.d)}, {"k", HexOf(step.k)}});
  }
  json rounds = json::array();
  for (const RoundTrace& round : trace.rounds) rounds.push_back(RoundJson(round));
  return {{"key", Hex(trace.key)},
          {"input", Hex(trace.input)},
          {"decrypt", trace.decrypt},
          {"rotations", trace.rotations},
          {"pc1", HexOf(trace.pc1)},
          {"schedule", schedule},
          {"ip", HexOf(trace.ip)},
          {"rounds", rounds},
          {"preoutput", HexOf(trace.preoutput)},
          {"output", Hex(trace.output)}};
}
