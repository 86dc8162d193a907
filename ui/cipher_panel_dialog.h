// What the standard and the tail panel share: a key box, a plaintext box and a ciphertext box,
// Encrypt and Decrypt buttons and three clear buttons, with the same routing of their commands.
// Only the control ids and the Encrypt and Decrypt commands differ.
#pragma once

#include <windows.h>

struct CipherPanel {
  int keyBox;
  int plainBox;
  int cipherBox;
  int encryptButton;
  int decryptButton;
  int clearPlainButton;
  int clearCipherButton;
  int clearAllButton;
  void (*encrypt)(HWND dialog);
  void (*decrypt)(HWND dialog);
};

// The dialog procedure's answer to a message: TRUE for WM_INITDIALOG and for IDOK and IDCANCEL,
// which end the dialog with that id (no control has either id: they come from Enter in a box, Esc
// and the close box); every other message, the panel's own commands included, gets FALSE.
INT_PTR RouteCipherPanelMessage(const CipherPanel& panel, HWND dialog, UINT message, WPARAM wParam);
