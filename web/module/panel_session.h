// The page's one engine, shared by the panels and the lessons as the Windows program shares
// theEngine: the rotation table in force for every view, and key slot 0 kept for the panels, whose
// Decrypt uses the round keys of the panels' last Encrypt, whatever the lessons loaded since.
// Texts are byte strings (a box's text in its code page); each call returns the box's new text.
#pragma once

#include <string>

// Sets the rotation table to the standard one with the rules applied: reverse its order, exchange
// its halves, or both (the two commute, and each undoes itself).
void SetRules(bool reverse, bool swap);

// The standard panel; form is "hex", "binary" or "chars".
std::string StandardPanelEncrypt(const std::string& keyBox, const std::string& plainBox,
                                 const std::string& form);
std::string StandardPanelDecrypt(const std::string& cipherBox, const std::string& form);

// The tail panel, hexadecimal form or character form.
std::string TailPanelEncrypt(const std::string& keyBox, const std::string& plainBox, bool hexForm);
std::string TailPanelDecrypt(const std::string& cipherBox, bool hexForm);

// The limits of the boxes as the panels read them, the rotation table in force, and the key (16
// digits) whose round keys slot 0 holds for the panels, null before the first Encrypt, as JSON.
std::string PanelFactsDocument();

// Saves slot 0's round keys when made and puts them back when done: a lesson that loads a key
// leaves the panels' round keys as they were.
class PanelKeysKept {
 public:
  PanelKeysKept();
  ~PanelKeysKept();
  PanelKeysKept(const PanelKeysKept&) = delete;
  PanelKeysKept& operator=(const PanelKeysKept&) = delete;

 private:
  char saved_[16][48];
};
