// The command and control ids of the program as its user meets them, written down here and not
// taken from the program's resource header, so that a wrong id there is caught.
#pragma once

// Commands of the main window.
constexpr int kAboutCommand = 104;
constexpr int kExitCommand = 105;
constexpr int kStandardPanelCommand = 300;
constexpr int kTailPanelCommand = 399;
constexpr int kShiftRulePanelCommand = 505;

// The unnamed controls of a template.
constexpr int kNoId = -1;

// Standard panel.
constexpr int kStandardKeyBox = 307;
constexpr int kStandardPlainBox = 303;
constexpr int kStandardCipherBox = 305;
constexpr int kStandardEncrypt = 308;
constexpr int kStandardDecrypt = 309;
constexpr int kStandardClearPlain = 302;
constexpr int kStandardClearCipher = 304;
constexpr int kStandardClearAll = 306;
constexpr int kStandardHexForm = 315;
constexpr int kStandardBinaryForm = 316;
constexpr int kStandardCharsForm = 417;

// Tail panel.
constexpr int kTailKeyBox = 406;
constexpr int kTailPlainBox = 402;
constexpr int kTailCipherBox = 404;
constexpr int kTailEncrypt = 407;
constexpr int kTailDecrypt = 408;
constexpr int kTailClearPlain = 401;
constexpr int kTailClearCipher = 403;
constexpr int kTailClearAll = 405;
constexpr int kTailHexForm = 415;

// Shift-rule panel; its OK button is IDOK.
constexpr int kReverseRule = 501;
constexpr int kSwapHalvesRule = 502;
