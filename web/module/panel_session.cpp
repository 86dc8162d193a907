#include "web/module/panel_session.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/des_tables.h"
#include "lessons/byte_forms.h"
#include "panels/shift_rule_panel.h"
#include "panels/standard_panel.h"
#include "panels/tail_panel.h"

namespace {

// The rules applied to the standard table so far; the table starts as the standard one.
bool reversed = false;
bool swapped = false;

// The key of the panels' last Encrypt: its first 8 bytes, as LoadKey took them.
std::optional<BlockBytes> panelKey;

CipherForm StandardForm(const std::string& form) {
  return SelectCipherForm(form == "hex", form == "binary");
}

}  // namespace

void SetRules(bool reverse, bool swap) {
  // The shift-rule panel's own command, once for each rule whose state changes.
  if (reverse != reversed) ApplyShiftRule(true, false);
  if (swap != swapped) ApplyShiftRule(false, true);
  reversed = reverse;
  swapped = swap;
}

std::string StandardPanelEncrypt(const std::string& keyBox, const std::string& plainBox,
                                 const std::string& form) {
  panelKey = BlockOf(keyBox.c_str());
  return StandardEncrypt(keyBox.c_str(), plainBox.c_str(), StandardForm(form));
}

std::string StandardPanelDecrypt(const std::string& cipherBox, const std::string& form) {
  return StandardDecrypt(cipherBox.c_str(), StandardForm(form));
}

std::string TailPanelEncrypt(const std::string& keyBox, const std::string& plainBox, bool hexForm) {
  panelKey = BlockOf(keyBox.c_str());
  return TailEncrypt(keyBox.c_str(), plainBox.c_str(), hexForm);
}

std::string TailPanelDecrypt(const std::string& cipherBox, bool hexForm) {
  return TailDecrypt(cipherBox.c_str(), hexForm);
}

std::string PanelFactsDocument() {
  nlohmann::json document = {
      {"boxLimit", kBoxBufferSize - 1},
      {"tailPlainLimit", kTailPlainLimit},
      {"tailCipherLimit", kTailCipherBoxLimit},
      {"rotations", std::vector<unsigned>(shiftSchedule, shiftSchedule + 16)},
      {"panelKey", nullptr}};
  if (panelKey) document["panelKey"] = Hex(*panelKey);
  return document.dump();
}

PanelKeysKept::PanelKeysKept() { std::memcpy(saved_, theEngine.roundKeys[0], sizeof saved_); }

PanelKeysKept::~PanelKeysKept() { std::memcpy(theEngine.roundKeys[0], saved_, sizeof saved_); }
