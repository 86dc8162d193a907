#include "ui/cipher_panel_dialog.h"

#include "ui/panel_dialogs.h"

namespace {

// The clear commands empty boxes and touch neither the radio buttons nor the engine.
void ClearAll(const CipherPanel& panel, HWND dialog) {
  ClearBox(dialog, panel.plainBox);
  ClearBox(dialog, panel.cipherBox);
  ClearBox(dialog, panel.keyBox);
}

INT_PTR OnCommand(const CipherPanel& panel, HWND dialog, int command) {
  if (command == IDOK || command == IDCANCEL) {
    EndDialog(dialog, command);
    return TRUE;
  }
  if (command == panel.encryptButton) {
    panel.encrypt(dialog);
  } else if (command == panel.decryptButton) {
    panel.decrypt(dialog);
  } else if (command == panel.clearPlainButton) {
    ClearBox(dialog, panel.plainBox);
  } else if (command == panel.clearCipherButton) {
    ClearBox(dialog, panel.cipherBox);
  } else if (command == panel.clearAllButton) {
    ClearAll(panel, dialog);
  }
  return FALSE;
}

}  // namespace

INT_PTR RouteCipherPanelMessage(const CipherPanel& panel, HWND dialog, UINT message,
                                WPARAM wParam) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;  // the dialog manager focuses the first tab stop, the key box
    case WM_COMMAND:
      return OnCommand(panel, dialog, LOWORD(wParam));
    default:
      return FALSE;
  }
}
