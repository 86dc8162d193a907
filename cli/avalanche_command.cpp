// The avalanche subcommand: one flipped bit spreading round by round, for one bit or for every bit
// in turn, on one key and block or on many drawn from a seed.
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cli/choices.h"
#include "cli/commands.h"
#include "cli/digit_strings.h"
#include "cli/input_bytes.h"
#include "cli/language.h"
#include "cli/output_forms.h"
#include "cli/platform.h"
#include "cli/standard_streams.h"
#include "cli/text_encoding.h"
#include "cli/usage_error.h"
#include "lessons/avalanche.h"

namespace {

constexpr unsigned long long kSampleLimit = 1000000;

struct AvalancheOptions {
  std::string flip;  // "plain:N" or "key:N"
  std::string all;   // "plain" or "key"
  std::string samples;
  std::string seed;
  InputOptions input;
  const CLI::Option* samplesOption = nullptr;
  const CLI::Option* seedOption = nullptr;
};

// What the command line asks for, checked.
struct Experiment {
  FlipTarget target;
  std::vector<unsigned> bits;  // one for --flip, all of them for --all
  bool single;                 // --flip without --samples: one key and block, one bit
  unsigned long long samples;  // 0 for the key and block given
  std::uint64_t seed;
};

const Choices<FlipTarget>& Targets() {
  static const Choices<FlipTarget> targets = {{"plain", FlipTarget::Plain},
                                              {"key", FlipTarget::Key}};
  return targets;
}

Experiment ExperimentOf(const AvalancheOptions& options, const CommonOptions& common) {
  Experiment experiment{};
  const bool flip = !options.flip.empty();
  if (flip == !options.all.empty()) {
    throw UsageError(Say("one of --flip plain:N, --flip key:N or --all plain|key is needed",
                         "需要 --flip plain:N、--flip key:N 或 --all plain|key 之一"));
  }
  if (flip) {
    const std::size_t colon = options.flip.find(':');
    if (colon == std::string::npos) {
      throw OptionError("--flip", "'" + options.flip + "' is not plain:N or key:N",
                        "'" + options.flip + "' 不是 plain:N 或 key:N");
    }
    experiment.target = Targets().Of("--flip", options.flip.substr(0, colon));
    experiment.bits = {
        static_cast<unsigned>(NumberFromDecimal("--flip", options.flip.substr(colon + 1), 1, 64))};
  } else {
    experiment.target = Targets().Of("--all", options.all);
    experiment.bits = BitsToFlip(experiment.target);
  }
  if (options.samplesOption->count() > 0) {
    experiment.samples = NumberFromDecimal("--samples", options.samples, 1, kSampleLimit);
    if (common.KeyGiven() || options.input.textOption->count() > 0 ||
        options.input.hexOption->count() > 0) {
      throw OptionError("--samples", "it draws its own keys and blocks; give no key and no block",
                        "它自己抽取密钥和分组；不要给出密钥和分组");
    }
    experiment.seed = options.seedOption->count() > 0
                          ? NumberFromDecimal("--seed", options.seed, 0, UINT64_MAX)
                          : std::random_device{}();
  } else if (options.seedOption->count() > 0) {
    throw OptionError("--seed", "it needs --samples N", "需要与 --samples N 同用");
  }
  experiment.single = flip && experiment.samples == 0;
  return experiment;
}

std::string Bar(double bits) { return std::string(static_cast<std::size_t>(bits + 0.5), '#'); }

std::string RoundLabel(unsigned i) { return PadTo(std::to_string(i + 1), 8); }

// Why flipping this key bit changes nothing.
std::string ParityNote(unsigned bit) {
  const std::string number = std::to_string(bit);
  return Say(
      "Bit " + number +
          " is a parity bit of its byte: PC-1 leaves it out, so the round "
          "keys, every round and the ciphertext stay the same.",
      "第 " + number + " 位是其字节的奇偶校验位：PC-1 不取它，所以轮密钥、每一轮和密文都不变。");
}

std::string SingleText(const Experiment& experiment, const BlockBytes& key, const BlockBytes& block,
                       const BitSpread& spread) {
  const unsigned bit = experiment.bits.front();
  const std::string number = std::to_string(bit);
  std::ostringstream out;
  out << Say("Key ", "密钥 ") << Hex(key) << Say(", block ", "，分组 ") << Hex(block)
      << Say(", ", "，")
      << (experiment.target == FlipTarget::Plain
              ? Say("plaintext bit " + number + " flipped", "翻转明文第 " + number + " 位")
              : Say("key bit " + number + " flipped", "翻转密钥第 " + number + " 位"))
      << '\n';
  if (experiment.target == FlipTarget::Key && IsParityBit(bit)) out << ParityNote(bit) << '\n';
  out << '\n'
      << PadTo(Say("round", "轮"), 8) << Say("bits of L R that differ", "L R 中不同的位数") << '\n';
  for (unsigned i = 0; i < spread.rounds.size(); ++i) {
    out << RoundLabel(i) << PadTo(std::to_string(spread.rounds[i]), 4) << Bar(spread.rounds[i])
        << '\n';
  }
  out << PadTo(Say("output", "密文"), 8) << PadTo(std::to_string(spread.output), 4)
      << Bar(spread.output) << '\n';
  return out.str();
}

std::string Mean(double mean) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", mean);
  return text;
}

std::string TallyRow(const std::string& label, const Tally& tally) {
  return PadTo(label, 8) + PadTo(Mean(tally.mean), 8) + PadTo(std::to_string(tally.min), 5) +
         PadTo(std::to_string(tally.max), 5) + Bar(tally.mean) + "\n";
}

std::string TalliesText(const Experiment& experiment, const BlockBytes& key,
                        const BlockBytes& block, unsigned long long runs,
                        const SpreadTallies& tallies) {
  std::ostringstream out;
  const bool plain = experiment.target == FlipTarget::Plain;
  if (experiment.bits.size() == 1) {
    const std::string number = std::to_string(experiment.bits.front());
    out << (plain ? Say("Plaintext bit " + number + " flipped", "翻转明文第 " + number + " 位")
                  : Say("Key bit " + number + " flipped", "翻转密钥第 " + number + " 位"));
  } else {
    out << (plain ? Say("Each of the 64 plaintext bits flipped in turn", "依次翻转明文的 64 位")
                  : Say("Each of the 56 key bits that PC-1 keeps flipped in turn",
                        "依次翻转 PC-1 所取的 56 个密钥位"));
  }
  if (experiment.samples > 0) {
    const std::string samples = std::to_string(experiment.samples);
    const std::string seed = std::to_string(experiment.seed);
    out << Say(", over " + samples + " random keys and blocks (seed " + seed + ")",
               "，在 " + samples + " 组随机密钥和分组上（种子 " + seed + "）");
  } else {
    out << Say(", key ", "，密钥 ") << Hex(key) << Say(", block ", "，分组 ") << Hex(block);
  }
  const std::string count = std::to_string(runs);
  out << Say(": " + count + " runs", "：共 " + count + " 次") << "\n\n";
  out << PadTo(Say("round", "轮"), 8) << PadTo(Say("mean", "平均"), 8)
      << PadTo(Say("min", "最小"), 5) << PadTo(Say("max", "最大"), 5)
      << Say("bits of L R that differ", "L R 中不同的位数") << '\n';
  for (unsigned i = 0; i < tallies.rounds.size(); ++i) {
    out << TallyRow(std::to_string(i + 1), tallies.rounds[i]);
  }
  out << TallyRow(Say("output", "密文"), tallies.output);
  return out.str();
}

nlohmann::ordered_json TallyJson(const Tally& tally) {
  return {{"mean", tally.mean}, {"min", tally.min}, {"max", tally.max}};
}

int RunAvalanche(const AvalancheOptions& options, const CommonOptions& common) {
  const Experiment experiment = ExperimentOf(options, common);
  BlockBytes key{}, block{};
  if (experiment.samples == 0) {
    key = common.Key();
    block = ReadBlock(options.input, common);
  }
  if (experiment.single) {
    const BitSpread spread = SpreadOfFlip(key, block, experiment.target, experiment.bits.front());
    if (common.json) {
      // The document keeps its shape; the reason for a spread of nothing goes to standard error.
      if (experiment.target == FlipTarget::Key && IsParityBit(experiment.bits.front())) {
        std::cerr << ConsoleText(Say("note: ", "注：") + ParityNote(experiment.bits.front()))
                  << '\n';
      }
      WriteJson({{"flip", Targets().NameOf(experiment.target)},
                 {"bit", experiment.bits.front()},
                 {"rounds", spread.rounds},
                 {"output_distance", spread.output}});
    } else {
      std::cout << ConsoleText(SingleText(experiment, key, block, spread));
    }
    return kExitSuccess;
  }
  SpreadCounter counter;
  unsigned long long runs = 0;
  SampleSource source(experiment.seed);
  for (unsigned long long sample = 0; sample < std::max(experiment.samples, 1ull); ++sample) {
    if (experiment.samples > 0) {
      key = source.NextBlock();
      block = source.NextBlock();
    }
    for (const unsigned bit : experiment.bits) {
      counter.Add(SpreadOfFlip(key, block, experiment.target, bit));
      ++runs;
    }
  }
  const SpreadTallies tallies = counter.Tallies();
  if (common.json) {
    nlohmann::ordered_json rounds = nlohmann::ordered_json::array();
    for (const Tally& tally : tallies.rounds) rounds.push_back(TallyJson(tally));
    nlohmann::ordered_json document = {{"flip", Targets().NameOf(experiment.target)},
                                       {"rounds", rounds},
                                       {"output", TallyJson(tallies.output)}};
    if (experiment.bits.size() == 1) document["bit"] = experiment.bits.front();
    if (experiment.samples > 0) {
      document["samples"] = experiment.samples;
      document["seed"] = experiment.seed;
    }
    WriteJson(document);
  } else {
    std::cout << ConsoleText(TalliesText(experiment, key, block, runs, tallies));
  }
  return kExitSuccess;
}

}  // namespace

void SetUpAvalancheCommand(CLI::App& command, const CommonOptions& common) {
  auto options = std::make_shared<AvalancheOptions>();
  command
      .add_option("--flip", options->flip,
                  Say("flip bit N (1 ... 64, as FIPS 46-3 numbers them) of the plaintext or key",
                      "翻转明文或密钥的第 N 位（1 … 64，按 FIPS 46-3 编号）"))
      ->type_name("plain:N|key:N");
  command
      .add_option("--all", options->all,
                  Say("flip each bit in turn (64 of the block, 56 of the key): mean, min, max",
                      "依次翻转每一位（分组 64 位，密钥 56 位）：平均、最小、最大"))
      ->type_name(Targets().TypeName());
  AddInputOptions(command, options->input, Say("the block (8 bytes)", "分组（8 个字节）"), false);
  options->samplesOption = command
                               .add_option("--samples", options->samples,
                                           Say("do it over N random keys and blocks instead",
                                               "改在 N 组随机密钥和分组上进行"))
                               ->type_name("N");
  options->seedOption =
      command
          .add_option("--seed", options->seed,
                      Say("seed of the random keys and blocks (printed; default: a new one)",
                          "随机密钥和分组的种子（会输出；默认取新种子）"))
          ->type_name("S");
  command.footer(SubcommandFooter(
      "morrowgate-cli avalanche --key-hex 133457799BBCDFF1 --hex 0123456789ABCDEF --flip plain:1\n"
      "  morrowgate-cli avalanche --all key --samples 100 --seed 7 --rules reverse"));
  SetCommandAction(command, [options, &common] { return RunAvalanche(*options, common); });
}
