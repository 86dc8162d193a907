// Prints every value of one block through the test kit's DES written from FIPS 46-3, one NAME VALUE
// line each (the names of tests/data/des_worked_example.txt, see NamedSteps), for the browser tests
// to judge the page's round view by a DES that shares no code with the engine the page runs.
// Usage: fips_trace KEY_HEX INPUT_HEX [--rules reverse,swap] [--decrypt]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "blocks/hex_digits.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/shift_schedules.h"

namespace morrowgate {

namespace {

// The standard rotation table with each rule of the comma-separated list applied in turn: reverse
// its order, or exchange its two halves of eight.
bool ApplyRules(const std::string& rules, ShiftSchedule& shifts) {
  std::istringstream list(rules);
  for (std::string rule; std::getline(list, rule, ',');) {
    if (rule == "reverse") {
      std::reverse(shifts.begin(), shifts.end());
    } else if (rule == "swap") {
      std::rotate(shifts.begin(), shifts.begin() + 8, shifts.end());
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

}  // namespace morrowgate

int main(int argc, char** argv) {
  using namespace morrowgate;
  const std::optional<std::uint64_t> key = argc >= 3 ? NumberOfHex(argv[1]) : std::nullopt;
  const std::optional<std::uint64_t> input = argc >= 3 ? NumberOfHex(argv[2]) : std::nullopt;
  ShiftSchedule shifts = kStandardShiftSchedule;
  bool decrypt = false;
  bool usable = key && input;
  for (int i = 3; usable && i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--decrypt") {
      decrypt = true;
    } else if (option == "--rules" && i + 1 < argc) {
      usable = ApplyRules(argv[++i], shifts);
    } else {
      usable = false;
    }
  }
  if (!usable) {
    std::fputs("usage: fips_trace KEY_HEX INPUT_HEX [--rules reverse,swap] [--decrypt]\n", stderr);
    return 2;
  }
  for (const auto& [name, value] :
       NamedSteps(TraceFipsDes(NumberAsBlock(*key), NumberAsBlock(*input), shifts, decrypt))) {
    std::printf("%s %s\n", name.c_str(), value.c_str());
  }
  return 0;
}
