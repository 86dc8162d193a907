// The shift-rule panel's OK command: which rule each pair of button states applies, how rules
// compose across openings, and what a changed schedule does to the panels' next Encrypt.
#include "panels/shift_rule_panel.h"

#include <string>
#include <vector>

#include "panel_test_support.h"
#include "panels/standard_panel.h"
#include "panels/tail_panel.h"
#include "tests/support/bytes.h"
#include "tests/support/fips_des.h"
#include "tests/support/openssl_des.h"
#include "tests/support/shift_schedule_guard.h"
#include "tests/support/tail_mode.h"

namespace morrowgate {

namespace {

using ShiftRulePanelTest = PanelTest;

struct Buttons {
  bool reverseChecked;
  bool swapChecked;
};
constexpr Buttons kNone{false, false};
constexpr Buttons kReverse{true, false};
constexpr Buttons kSwap{false, true};
constexpr Buttons kBoth{true, true};

TEST_F(ShiftRulePanelTest, OpeningsComposeTheirRules) {
  struct Case {
    const char* name;
    std::vector<Buttons> openings;
    ShiftSchedule schedule;
  };
  const Case cases[] = {
      {"no button checked", {kNone}, kStandardShiftSchedule},
      {"reverse", {kReverse}, kReversedShiftSchedule},
      {"swap halves", {kSwap}, kSwappedShiftSchedule},
      {"both checked reverse only", {kBoth}, kReversedShiftSchedule},
      {"reverse then swap", {kReverse, kSwap}, kReversedAndSwappedShiftSchedule},
      {"swap then reverse", {kSwap, kReverse}, kReversedAndSwappedShiftSchedule},
      {"reverse twice", {kReverse, kReverse}, kStandardShiftSchedule},
      {"swap twice", {kSwap, kSwap}, kStandardShiftSchedule},
      {"reverse, swap, reverse, swap", {kReverse, kSwap, kReverse, kSwap}, kStandardShiftSchedule},
      {"swap, nothing, swap", {kSwap, kNone, kSwap}, kStandardShiftSchedule},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetShiftSchedule(kStandardShiftSchedule);
    for (const Buttons& buttons : c.openings) {
      ApplyShiftRule(buttons.reverseChecked, buttons.swapChecked);
    }
    EXPECT_EQ(CurrentShiftSchedule(), c.schedule);
  }
}

TEST_F(ShiftRulePanelTest, RuleActsOnTheNextEncryptOnly) {
  const std::string key = "ruleKey!";
  const std::string plain = "8 bytes!";
  const std::string message = "nineteen bytes long";
  struct Case {
    Buttons rule;
    ShiftSchedule schedule;
  };
  for (const auto& [rule, schedule] :
       {Case{kReverse, kReversedShiftSchedule}, Case{kSwap, kSwappedShiftSchedule}}) {
    SCOPED_TRACE(rule.reverseChecked ? "reverse" : "swap halves");
    SetShiftSchedule(kStandardShiftSchedule);
    const std::string before = StandardEncrypt(key.c_str(), plain.c_str(), CipherForm::Hex);
    ASSERT_EQ(before, Hex(OpenSslEncrypt(BlockOf(key), BlockOf(plain))));
    ApplyShiftRule(rule.reverseChecked, rule.swapChecked);
    // The round keys in slot 0 were made before the rule and still decipher.
    EXPECT_EQ(StandardDecrypt(before.c_str(), CipherForm::Hex), plain);

    const std::string after = StandardEncrypt(key.c_str(), plain.c_str(), CipherForm::Hex);
    EXPECT_NE(after, before);
    const FipsDes reference(BlockOf(key), schedule);
    EXPECT_EQ(after, Hex(reference.Encrypt(BlockOf(plain))));
    EXPECT_EQ(StandardDecrypt(after.c_str(), CipherForm::Hex), plain);

    const std::string tailAfter = TailEncrypt(key.c_str(), message.c_str(), true);
    EXPECT_NE(tailAfter, BlockHex(OpenSslEncryptMessage(BlockOf(key), message)));
    EXPECT_EQ(tailAfter, BlockHex(TailModeEncrypt(reference, message)));
    EXPECT_EQ(TailDecrypt(tailAfter.c_str(), true), message);
  }
}

// Keys whose 56 bits kept by PC-1 are all equal load the same round keys whatever the rotations.
TEST_F(ShiftRulePanelTest, KeysOfEqualBitsAreUnchangedByEveryArrangement) {
  const std::string keys[] = {"", std::string(8, '\x01'), std::string(8, '\xFE'),
                              std::string(8, '\xFF')};
  const std::string plain = "8 bytes!";
  // Standard, reversed, reversed and swapped, swapped.
  for (Buttons rule : {kNone, kReverse, kSwap, kReverse}) {
    ApplyShiftRule(rule.reverseChecked, rule.swapChecked);
    const ShiftSchedule schedule = CurrentShiftSchedule();
    for (const std::string& key : keys) {
      EXPECT_EQ(StandardEncrypt(key.c_str(), plain.c_str(), CipherForm::Hex),
                Hex(OpenSslEncrypt(BlockOf(key), BlockOf(plain))))
          << "key " << Hex(key) << ", schedule " << Hex(schedule.data(), schedule.size());
    }
  }
}

}  // namespace

}  // namespace morrowgate
