// The program's entry point and its one top-level window: a menu bar over an empty client area,
// whose commands open the panels and whose accelerators open the About box.
#pragma once

#include <windows.h>

// Set during start-up and not changed afterwards: the instance WinMain received, in which the
// panels' templates live; the main window, owner of every dialog; and the strings
// IDS_WINDOW_TITLE and IDS_WINDOW_CLASS.
extern HINSTANCE appInstance;
extern HWND mainWindow;
extern char windowTitle[100];
extern char windowClassName[100];

// Registers the main window's class; the caller ignores the atom, since a failed registration
// shows as a failed creation.
ATOM RegisterMainWindowClass(HINSTANCE instance);

// Creates, shows and paints the main window; FALSE when it could not be created.
BOOL CreateMainWindow(HINSTANCE instance, int showCommand);

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
