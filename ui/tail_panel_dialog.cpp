// Dialog procedure of the tail panel: reads the boxes and the hexadecimal button, hands them to
// the panel's command logic and writes its result into the other box.
#include "resources/resource.h"
#include "ui/panel_dialogs.h"
#include "ui/tail_panel.h"

namespace {

bool HexFormChecked(HWND dialog) { return IsDlgButtonChecked(dialog, IDC_TAIL_HEX_FORM) != 0; }

void Encrypt(HWND dialog) {
  char keyText[kBoxBufferSize] = {};
  char plainText[kBoxBufferSize] = {};
  GetDlgItemTextA(dialog, IDC_TAIL_KEY_BOX, keyText, sizeof keyText);
  GetDlgItemTextA(dialog, IDC_TAIL_PLAIN_BOX, plainText, sizeof plainText);
  SetDlgItemTextA(dialog, IDC_TAIL_CIPHER_BOX,
                  TailEncrypt(keyText, plainText, HexFormChecked(dialog)));
}

// The key box is not read: the round keys are those of the last Encrypt. The ciphertext box gets
// a larger buffer than the other boxes, since the hexadecimal text that Encrypt writes for a
// 1023-byte plaintext has 2048 digits and must come back whole.
void Decrypt(HWND dialog) {
  char cipherText[kTailCipherBoxSize] = {};
  GetDlgItemTextA(dialog, IDC_TAIL_CIPHER_BOX, cipherText, sizeof cipherText);
  SetDlgItemTextA(dialog, IDC_TAIL_PLAIN_BOX, TailDecrypt(cipherText, HexFormChecked(dialog)));
}

void ClearAll(HWND dialog) {
  ClearBox(dialog, IDC_TAIL_PLAIN_BOX);
  ClearBox(dialog, IDC_TAIL_CIPHER_BOX);
  ClearBox(dialog, IDC_TAIL_KEY_BOX);
}

// No control has the id IDOK or IDCANCEL: they come from Enter in a box, Esc and the close box.
INT_PTR OnCommand(HWND dialog, int command) {
  switch (command) {
    case IDOK:
    case IDCANCEL:
      EndDialog(dialog, command);
      return TRUE;
    case IDC_TAIL_ENCRYPT:
      Encrypt(dialog);
      return FALSE;
    case IDC_TAIL_DECRYPT:
      Decrypt(dialog);
      return FALSE;
    case IDC_TAIL_CLEAR_PLAIN:
      ClearBox(dialog, IDC_TAIL_PLAIN_BOX);
      return FALSE;
    case IDC_TAIL_CLEAR_CIPHER:
      ClearBox(dialog, IDC_TAIL_CIPHER_BOX);
      return FALSE;
    case IDC_TAIL_CLEAR_ALL:
      ClearAll(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK TailPanelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;  // the dialog manager focuses the first tab stop, the key box
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam));
    default:
      return FALSE;
  }
}
