#include "lessons/json/lesson_json.h"

using nlohmann::ordered_json;

ordered_json RotationsJson(const RotationTable& rotations) {
  ordered_json table = ordered_json::array();
  for (const unsigned char rotation : rotations) table.push_back(unsigned{rotation});
  return table;
}

ordered_json TraceJson(const BlockTrace& trace) {
  const auto bits = [](const auto& array) {
    return BitString(array.data(), static_cast<unsigned>(array.size()));
  };
  ordered_json rounds = ordered_json::array();
  for (const RoundTrace& round : trace.rounds) {
    const KeyScheduleStep& step = trace.schedule[round.key];
    rounds.push_back({{"C", bits(step.c)},
                      {"D", bits(step.d)},
                      {"K", bits(step.k)},
                      {"E", bits(round.e)},
                      {"EK", bits(round.ek)},
                      {"S", bits(round.s)},
                      {"F", bits(round.f)},
                      {"L", bits(round.l)},
                      {"R", bits(round.r)}});
  }
  return {{"key", Hex(trace.key)},      {"input", Hex(trace.input)},
          {"decrypt", trace.decrypt},   {"schedule", RotationsJson(trace.rotations)},
          {"pc1", bits(trace.pc1)},     {"ip", bits(trace.ip)},
          {"rounds", rounds},           {"preoutput", bits(trace.preoutput)},
          {"output", Hex(trace.output)}};
}
