// The options that every subcommand shares: the key, the shift rules, the code page of texts given
// on the command line, JSON output and the language. They are options of the program itself and
// may stand before or after the subcommand's name.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "blocks/byte_forms.h"
#include "cli/platform.h"
#include "engine/rotation_table.h"

namespace morrowgate {

// The rules of --rules: reverse the rotation table, or exchange its halves.
enum class ShiftRule { Reverse, Swap };

struct CommonOptions {
  std::string keyText;             // --key, as given
  std::string keyHex;              // --key-hex
  std::vector<std::string> rules;  // --rules, in the order given
  std::string encoding;            // --encoding; empty for the system's default
  std::string language;            // --lang; empty for the locale's
  bool json = false;               // --json
  const CLI::Option* keyTextOption = nullptr;
  const CLI::Option* keyHexOption = nullptr;

  bool KeyGiven() const;
  // The key's bytes as given: --key's text in the code page of the run (any length, empty
  // included), or the 8 bytes of --key-hex. UsageError if neither was given.
  std::string KeyBytes() const;
  // The DES key: KeyBytes completed with zero bytes to 8 and cut at 8, as the panels take the key
  // box; a longer key text is said on standard error.
  BlockBytes Key() const;
  // A text option's value in the code page of the run (UsageError if it has no form there).
  std::string Text(const std::string& option, const std::string& utf8) const;
  // The code page that --encoding names, or the system's default.
  CodePage Page() const;
  // The rules of --rules in the order given; UsageError for an unknown one.
  std::vector<ShiftRule> Rules() const;
  // The standard rotation table with the rules applied in order.
  RotationTable Rotations() const;
};

void AddCommonOptions(CLI::App& app, CommonOptions& common);

// Checks --lang, --encoding and --rules before the subcommand runs. UsageError for an unknown
// language, code page or rule.
void PrepareRun(const CommonOptions& common);

// How the help of a subcommand points at the options above, with its example.
std::string SubcommandFooter(const std::string& example);

}  // namespace morrowgate
