// Dialog procedure of the standard panel: reads the boxes and the form buttons, hands them to the
// panel's command logic and writes its result into the other box.
#include "resources/resource.h"
#include "ui/panel_dialogs.h"
#include "ui/standard_panel.h"

namespace {

// The form buttons are read at every command; the character button's own state never matters.
CipherForm CheckedForm(HWND dialog) {
  return SelectCipherForm(IsDlgButtonChecked(dialog, IDC_STANDARD_HEX_FORM) != 0,
                          IsDlgButtonChecked(dialog, IDC_STANDARD_BINARY_FORM) != 0);
}

void Encrypt(HWND dialog) {
  char keyText[kBoxBufferSize] = {};
  char plainText[kBoxBufferSize] = {};
  GetDlgItemTextA(dialog, IDC_STANDARD_KEY_BOX, keyText, sizeof keyText);
  GetDlgItemTextA(dialog, IDC_STANDARD_PLAIN_BOX, plainText, sizeof plainText);
  SetDlgItemTextA(dialog, IDC_STANDARD_CIPHER_BOX,
                  StandardEncrypt(keyText, plainText, CheckedForm(dialog)));
}

// The key box is not read: the round keys are those of the last Encrypt.
void Decrypt(HWND dialog) {
  char cipherText[kBoxBufferSize] = {};
  GetDlgItemTextA(dialog, IDC_STANDARD_CIPHER_BOX, cipherText, sizeof cipherText);
  SetDlgItemTextA(dialog, IDC_STANDARD_PLAIN_BOX, StandardDecrypt(cipherText, CheckedForm(dialog)));
}

void ClearAll(HWND dialog) {
  ClearBox(dialog, IDC_STANDARD_PLAIN_BOX);
  ClearBox(dialog, IDC_STANDARD_CIPHER_BOX);
  ClearBox(dialog, IDC_STANDARD_KEY_BOX);
}

// No control has the id IDOK or IDCANCEL: they come from Enter in a box, Esc and the close box.
INT_PTR OnCommand(HWND dialog, int command) {
  switch (command) {
    case IDOK:
    case IDCANCEL:
      EndDialog(dialog, command);
      return TRUE;
    case IDC_STANDARD_ENCRYPT:
      Encrypt(dialog);
      return FALSE;
    case IDC_STANDARD_DECRYPT:
      Decrypt(dialog);
      return FALSE;
    case IDC_STANDARD_CLEAR_PLAIN:
      ClearBox(dialog, IDC_STANDARD_PLAIN_BOX);
      return FALSE;
    case IDC_STANDARD_CLEAR_CIPHER:
      ClearBox(dialog, IDC_STANDARD_CIPHER_BOX);
      return FALSE;
    case IDC_STANDARD_CLEAR_ALL:
      ClearAll(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK StandardPanelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;  // the dialog manager focuses the first tab stop, the key box
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam));
    default:
      return FALSE;
  }
}
