#include "web/module/panel_session.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "blocks/byte_forms.h"
#include "engine/rotation_table.h"
#include "panels/shift_rule_panel.h"
#include "panels/standard_panel.h"
#include "panels/tail_panel.h"

namespace morrowgate {

namespace {

struct PanelSession {
  // The rules that the shift-rule panel has applied to the panels' table so far; the table starts
  // as the standard one.
  bool reversed = false;
  bool swapped = false;
  // The key of the panels' last Encrypt: its first 8 bytes, as the key load took them.
  std::optional<BlockBytes> lastEncryptKey;
};

PanelSession session;

// The shift-rule panel's own command, once for each rule whose state differs from the page's.
void UseRules(bool reverse, bool swap) {
  if (reverse != session.reversed) ApplyShiftRule(true, false);
  if (swap != session.swapped) ApplyShiftRule(false, true);
  session.reversed = reverse;
  session.swapped = swap;
}

CipherForm StandardForm(const std::string& form) {
  return SelectCipherForm(form == "hex", form == "binary");
}

}  // namespace

std::string StandardPanelEncrypt(const std::string& keyBox, const std::string& plainBox,
                                 const std::string& form, bool reverse, bool swap) {
  UseRules(reverse, swap);
  session.lastEncryptKey = BlockOf(keyBox.c_str());
  return StandardEncrypt(keyBox.c_str(), plainBox.c_str(), StandardForm(form));
}

std::string StandardPanelDecrypt(const std::string& cipherBox, const std::string& form) {
  return StandardDecrypt(cipherBox.c_str(), StandardForm(form));
}

std::string TailPanelEncrypt(const std::string& keyBox, const std::string& plainBox, bool hexForm,
                             bool reverse, bool swap) {
  UseRules(reverse, swap);
  session.lastEncryptKey = BlockOf(keyBox.c_str());
  return TailEncrypt(keyBox.c_str(), plainBox.c_str(), hexForm);
}

std::string TailPanelDecrypt(const std::string& cipherBox, bool hexForm) {
  return TailDecrypt(cipherBox.c_str(), hexForm);
}

std::string PanelFactsDocument(bool reverse, bool swap) {
  const RotationTable rotations = RotationsUnderRules(reverse, swap);
  nlohmann::json document = {
      {"boxLimit", kBoxBufferSize - 1},
      {"tailPlainLimit", kTailPlainLimit},
      {"tailCipherLimit", kTailCipherBoxLimit},
      {"rotations", std::vector<unsigned>(rotations.begin(), rotations.end())},
      {"panelKey", nullptr}};
  if (session.lastEncryptKey) document["panelKey"] = Hex(*session.lastEncryptKey);
  return document.dump();
}

}  // namespace morrowgate
