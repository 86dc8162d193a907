// The complement subcommand: DES of the complemented key and block beside DES of the key and
// block, round by round, under the rotation table in force.
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/commands.h"
#include "cli/input_bytes.h"
#include "cli/language.h"
#include "cli/output_forms.h"
#include "cli/platform.h"
#include "cli/standard_streams.h"
#include "cli/text_encoding.h"
#include "cli/usage_error.h"
#include "lessons/complement.h"
#include "lessons/json/lesson_json.h"

namespace {

struct ComplementOptions {
  InputOptions input;
};

std::string RotationText(const RotationTable& rotations) {
  std::string text;
  for (const unsigned char rotation : rotations) text += ' ' + std::to_string(rotation);
  return text.substr(1);
}

std::string ComplementText(const ComplementRun& run) {
  constexpr std::size_t kLabel = 28;
  std::ostringstream out;
  const auto line = [&](const std::string& label, const std::string& value) {
    out << PadTo(label, kLabel) << value << '\n';
  };
  line(Say("Key", "密钥"), Hex(run.first.key));
  line(Say("Block", "分组"), Hex(run.first.input));
  line(Say("Ciphertext", "密文"), Hex(run.first.output));
  line(Say("Complemented key", "取反的密钥"), Hex(run.second.key));
  line(Say("Complemented block", "取反的分组"), Hex(run.second.input));
  line(Say("Its ciphertext", "其密文"), Hex(run.second.output));
  line(Say("XOR of the two ciphertexts", "两个密文的异或"), Hex(run.difference));
  line(Say("Rotation table", "移位表"), RotationText(run.first.rotations));
  unsigned rounds = 0;
  for (const bool complemented : run.roundComplemented) rounds += complemented;
  line(Say("Rounds complemented", "互为反码的轮"),
       Say(std::to_string(rounds) + " of 16 (L_i and R_i complements, the same S-box inputs)",
           std::to_string(rounds) + " / 16（L_i 与 R_i 互为反码，S 盒输入相同）"));
  line(Say("The property holds", "互补性质成立"), run.holds ? Say("yes", "是") : Say("no", "否"));
  out << Say("Why, under every rotation table: the key schedule only chooses key bits (PC-1, the\n"
             "rotations, PC-2), so each round key of the complemented key is the complement of "
             "the\n"
             "round key; E only chooses bits, so E(~R) XOR ~K = E(R) XOR K, and the S-boxes see\n"
             "the same inputs; then ~L XOR f = ~(L XOR f), round after round. The rotation table\n"
             "decides which key bit each round key bit is, never whether it is one, so the\n"
             "reversed and swapped tables keep the property too.",
             "为什么在任何移位表下都成立：密钥编排只是选取密钥位（PC-1、循环移位、PC-2），\n"
             "所以取反密钥的每个轮密钥都是原轮密钥的反码；E 也只是选取位，所以\n"
             "E(~R) XOR ~K = E(R) XOR K，S 盒看到的输入相同；于是 ~L XOR f = ~(L XOR f)，\n"
             "一轮接一轮。移位表只决定轮密钥的每一位是哪个密钥位，而不改变它是密钥位这一点，\n"
             "所以逆序表和交换表下性质同样成立。")
      << '\n';
  return out.str();
}

int RunComplementCommand(const ComplementOptions& options, const CommonOptions& common) {
  const BlockBytes key = common.Key();
  const BlockBytes block = ReadBlock(options.input, common);
  const ComplementRun run = RunComplement(key, block, common.Rotations());
  if (common.json) {
    WriteJson(ComplementJson(run));
  } else {
    std::cout << ConsoleText(ComplementText(run));
  }
  return kExitSuccess;
}

}  // namespace

void SetUpComplementCommand(CLI::App& command, const CommonOptions& common) {
  auto options = std::make_shared<ComplementOptions>();
  AddInputOptions(command, options->input, Say("the block (8 bytes)", "分组（8 个字节）"), false);
  command.footer(SubcommandFooter(
      "morrowgate-cli complement --key-hex 133457799BBCDFF1 --hex 0123456789ABCDEF\n"
      "  morrowgate-cli complement --key-hex 133457799BBCDFF1 --hex 0123456789ABCDEF "
      "--rules reverse --json"));
  SetCommandAction(command, [options, &common] { return RunComplementCommand(*options, common); });
}
