// Resource identifiers shared by morrowgate.rc and the program's code. #defines only, so that
// both the resource compiler and the C++ compiler can read this file.
#ifndef MORROWGATE_RESOURCE_H
#define MORROWGATE_RESOURCE_H

// Menu and accelerator table of the main window.
#define IDR_MAIN_MENU 109
#define IDA_MAIN_ACCELERATORS 109

// Strings.
#define IDS_WINDOW_TITLE 103
#define IDS_WINDOW_CLASS 109

// Icons.
#define IDI_APP_ICON 107
#define IDI_SMALL_ICON 108

// Dialog templates.
#define IDD_ABOUT_BOX 103
#define IDD_STANDARD_PANEL 301
#define IDD_TAIL_PANEL 400
#define IDD_SHIFT_RULE_PANEL 500

// Commands of the main window.
#define IDM_ABOUT 104
#define IDM_EXIT 105
#define IDM_STANDARD_PANEL 300
#define IDM_TAIL_PANEL 399
#define IDM_SHIFT_RULE_PANEL 505

// Controls that no code addresses.
#define IDC_STATIC -1

// About box.
#define IDC_ABOUT_ICON 2

// Standard panel.
#define IDC_STANDARD_CLEAR_PLAIN 302
#define IDC_STANDARD_PLAIN_BOX 303
#define IDC_STANDARD_CLEAR_CIPHER 304
#define IDC_STANDARD_CIPHER_BOX 305
#define IDC_STANDARD_CLEAR_ALL 306
#define IDC_STANDARD_KEY_BOX 307
#define IDC_STANDARD_ENCRYPT 308
#define IDC_STANDARD_DECRYPT 309
#define IDC_STANDARD_HEX_FORM 315
#define IDC_STANDARD_BINARY_FORM 316
#define IDC_STANDARD_CHARS_FORM 417

// Tail panel.
#define IDC_TAIL_CLEAR_PLAIN 401
#define IDC_TAIL_PLAIN_BOX 402
#define IDC_TAIL_CLEAR_CIPHER 403
#define IDC_TAIL_CIPHER_BOX 404
#define IDC_TAIL_CLEAR_ALL 405
#define IDC_TAIL_KEY_BOX 406
#define IDC_TAIL_ENCRYPT 407
#define IDC_TAIL_DECRYPT 408
#define IDC_TAIL_HEX_FORM 415

// Shift-rule panel.
#define IDC_REVERSE_RULE 501
#define IDC_SWAP_HALVES_RULE 502

#endif  // MORROWGATE_RESOURCE_H
