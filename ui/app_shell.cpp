// Entry point, main window and About box of Morrowgate.
#include "ui/app_shell.h"

#include "resources/resource.h"
#include "ui/panel_dialogs.h"

HINSTANCE appInstance;
HWND mainWindow;
char windowTitle[100];
char windowClassName[100];

namespace {

LRESULT OnPaint(HWND window) {
  // Nothing is drawn: validating the update region leaves the class background showing.
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
  return 0;
}

LRESULT OnDestroy() {
  PostQuitMessage(0);
  return 0;
}

// A modal dialog owned by the main window; the value it ends with is not used.
LRESULT OpenDialog(int templateId, DLGPROC procedure) {
  DialogBoxParamA(appInstance, MAKEINTRESOURCEA(templateId), mainWindow, procedure, 0);
  return 0;
}

// The window's WM_DESTROY then ends the message loop.
LRESULT OnExit(HWND window) {
  DestroyWindow(window);
  return 0;
}

// Only the command id counts, so a menu item and an accelerator with the same id act alike.
LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDM_ABOUT:
      return OpenDialog(IDD_ABOUT_BOX, AboutBoxProc);
    case IDM_EXIT:
      return OnExit(window);
    case IDM_STANDARD_PANEL:
      return OpenDialog(IDD_STANDARD_PANEL, StandardPanelProc);
    case IDM_TAIL_PANEL:
      return OpenDialog(IDD_TAIL_PANEL, TailPanelProc);
    case IDM_SHIFT_RULE_PANEL:
      return OpenDialog(IDD_SHIFT_RULE_PANEL, ShiftRulePanelProc);
    default:
      return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
  }
}

// The OK button, Enter, Esc and the close box all end the About box.
INT_PTR OnAboutBoxCommand(HWND dialog, int command) {
  if (command != IDOK && command != IDCANCEL) {
    return FALSE;
  }
  EndDialog(dialog, command);
  return TRUE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  appInstance = instance;
  LoadStringA(appInstance, IDS_WINDOW_TITLE, windowTitle, sizeof windowTitle);
  LoadStringA(appInstance, IDS_WINDOW_CLASS, windowClassName, sizeof windowClassName);
  RegisterMainWindowClass(instance);
  if (!CreateMainWindow(instance, showCommand)) {
    return 0;
  }
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDA_MAIN_ACCELERATORS));
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) != 0) {
    if (!TranslateAcceleratorA(message.hwnd, accelerators, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  return static_cast<int>(message.wParam);
}

ATOM RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXA windowClass;
  // The record's own size, which is 48 bytes only in a 32-bit program; a 64-bit program that
  // gave 48 would have its registration refused.
  windowClass.cbSize = sizeof(WNDCLASSEXA);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.cbClsExtra = 0;
  windowClass.cbWndExtra = 0;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP_ICON));
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
  windowClass.lpszMenuName = MAKEINTRESOURCEA(IDR_MAIN_MENU);
  windowClass.lpszClassName = windowClassName;
  windowClass.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(IDI_SMALL_ICON));
  return RegisterClassExA(&windowClass);
}

BOOL CreateMainWindow(HINSTANCE instance, int showCommand) {
  // The system places and sizes the window; the class supplies the menu.
  mainWindow = CreateWindowExA(0, windowClassName, windowTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                               0, CW_USEDEFAULT, 0, nullptr, nullptr, instance, nullptr);
  if (mainWindow == nullptr) {
    return FALSE;
  }
  ShowWindow(mainWindow, showCommand);
  UpdateWindow(mainWindow);
  return TRUE;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_PAINT:
      return OnPaint(window);
    case WM_DESTROY:
      return OnDestroy();
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam);
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;  // the dialog manager focuses the first tab stop, the OK button
    case WM_COMMAND:
      return OnAboutBoxCommand(dialog, LOWORD(wParam));
    default:
      return FALSE;
  }
}
