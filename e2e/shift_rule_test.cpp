// The shift-rule panel: each rule, and both together, change the key schedule of the next Encrypt
// in both cipher panels; round keys loaded before still decipher; OK with no rule, Esc and the
// close box change nothing. Expected ciphertexts come from the reference DES under the arranged
// rotation tables.
#include <windows.h>

#include <string>
#include <vector>

#include "harness.h"
#include "keyboard.h"
#include "panels.h"
#include "program_session.h"
#include "resources/resource.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/shift_schedules.h"
#include "tests/support/tail_mode.h"

namespace morrowgate {

namespace {

const std::string kKey = "rulekey";
const std::string kBlock = "rulesArk";
const std::string kMessage = "a message of 21 bytes";

std::string CipherOfBlock(const ShiftSchedule& shifts, const std::string& key = kKey) {
  return BytesOf(FipsDes(BlockOf(key), shifts).Encrypt(BlockOf(kBlock)));
}

std::string CipherOfMessage(const ShiftSchedule& shifts) {
  return TailModeEncrypt(FipsDes(BlockOf(kKey), shifts), kMessage);
}

// Both panels encipher with the schedule that the rules have made: the standard panel's Decrypt
// still uses the round keys loaded before the rules, the next Encrypt in either panel uses the new
// schedule, and both decipher their own ciphertext.
void CheckPanelsEncipherUnder(const ProgramSession& program, const ShiftSchedule& shifts,
                              const std::string& loadedBefore) {
  {
    StandardPanel standard(program);
    standard.Choose(CipherForm::Hex);
    CHECK_EQ(standard.Decrypt(loadedBefore), kBlock);
    std::string shown = standard.Encrypt(kKey, kBlock);
    CHECK_EQ(shown, Hex(CipherOfBlock(shifts)));
    CHECK_EQ(standard.Decrypt(shown), kBlock);
    // The all-zero key makes the same round keys under every arrangement.
    CHECK_EQ(standard.Encrypt("", kBlock), Hex(CipherOfBlock(kStandardShiftSchedule, "")));
  }
  program.CancelDialog();
  {
    TailPanel tail(program);
    tail.ChooseHex();
    std::string shown = tail.Encrypt(kKey, kMessage);
    CHECK_EQ(shown, BlockHex(CipherOfMessage(shifts)));
    CHECK_EQ(tail.Decrypt(shown), kMessage);
  }
  program.CancelDialog();
}

// Enciphers the block with the standard schedule in the standard panel and returns what it shows.
std::string EncipherBeforeTheRules(const ProgramSession& program) {
  StandardPanel standard(program);
  standard.Choose(CipherForm::Hex);
  std::string shown = standard.Encrypt(kKey, kBlock);
  CHECK_EQ(shown, Hex(CipherOfBlock(kStandardShiftSchedule)));
  program.CancelDialog();
  return shown;
}

}  // namespace

// Each rule alone, and the two in either order in later openings.
E2E_TEST(shift_rules, each_rule_and_both_change_the_next_encrypt_in_both_panels) {
  struct Case {
    std::vector<int> rules;
    ShiftSchedule result;
  };
  const Case cases[] = {
      {{IDC_REVERSE_RULE}, kReversedShiftSchedule},
      {{IDC_SWAP_HALVES_RULE}, kSwappedShiftSchedule},
      {{IDC_REVERSE_RULE, IDC_SWAP_HALVES_RULE}, kReversedAndSwappedShiftSchedule},
      {{IDC_SWAP_HALVES_RULE, IDC_REVERSE_RULE}, kReversedAndSwappedShiftSchedule}};
  for (const Case& row : cases) {
    FailureContext context("rules " + std::to_string(row.rules.front()) + " first, " +
                           std::to_string(row.rules.size()) + " in all");
    CHECK(CipherOfBlock(row.result) != CipherOfBlock(kStandardShiftSchedule));
    ProgramSession program;
    std::string loadedBefore = EncipherBeforeTheRules(program);
    for (int rule : row.rules) ApplyRuleInPanel(program, rule);
    CheckPanelsEncipherUnder(program, row.result, loadedBefore);
    program.Quit();
  }
}

// Each rule undoes itself, and reverse, swap, reverse, swap leaves the table as it was.
E2E_TEST(shift_rules, rules_applied_twice_restore_the_standard_schedule) {
  const std::vector<int> sequences[] = {
      {IDC_REVERSE_RULE, IDC_REVERSE_RULE},
      {IDC_SWAP_HALVES_RULE, IDC_SWAP_HALVES_RULE},
      {IDC_REVERSE_RULE, IDC_SWAP_HALVES_RULE, IDC_REVERSE_RULE, IDC_SWAP_HALVES_RULE}};
  ProgramSession program;
  std::string loadedBefore = EncipherBeforeTheRules(program);
  for (const std::vector<int>& rules : sequences) {
    FailureContext context(std::to_string(rules.size()) + " rules");
    for (int rule : rules) ApplyRuleInPanel(program, rule);
    CheckPanelsEncipherUnder(program, kStandardShiftSchedule, loadedBefore);
  }
  program.Quit();
}

// OK (by Enter) with no rule checked, Esc with one checked and the close box with one checked all
// leave the table alone. Two clicks check one radio button only; OK applies that one.
E2E_TEST(shift_rules, ok_without_a_rule_esc_and_close_box_change_nothing) {
  ProgramSession program;
  std::string loadedBefore = EncipherBeforeTheRules(program);

  DialogWindow rules = program.OpenPanel(IDM_SHIFT_RULE_PANEL);
  REQUIRE(BringToForeground(rules.Handle()));
  PressKey(VK_RETURN);
  REQUIRE(program.WaitForNoDialog());

  rules = program.OpenPanel(IDM_SHIFT_RULE_PANEL);
  rules.Click(IDC_REVERSE_RULE);
  REQUIRE(BringToForeground(rules.Handle()));
  PressKey(VK_ESCAPE);
  REQUIRE(program.WaitForNoDialog());

  rules = program.OpenPanel(IDM_SHIFT_RULE_PANEL);
  rules.Click(IDC_SWAP_HALVES_RULE);
  PostMessageA(rules.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  REQUIRE(program.WaitForNoDialog());
  CheckPanelsEncipherUnder(program, kStandardShiftSchedule, loadedBefore);

  rules = program.OpenPanel(IDM_SHIFT_RULE_PANEL);
  rules.Click(IDC_REVERSE_RULE);
  rules.Click(IDC_SWAP_HALVES_RULE);
  CHECK(!rules.Checked(IDC_REVERSE_RULE));
  CHECK(rules.Checked(IDC_SWAP_HALVES_RULE));
  rules.Click(IDOK);
  REQUIRE(program.WaitForNoDialog());
  CheckPanelsEncipherUnder(program, kSwappedShiftSchedule,
                           Hex(CipherOfBlock(kStandardShiftSchedule)));
  program.Quit();
}

}  // namespace morrowgate
