#pragma once

#include <windows.h>

namespace velkaro {

// Tab, Enter, Esc and the arrows work in the program's windows as in dialogs.
void DispatchWithDialogKeys(MSG& message);

// The program's message loop, with the dialog keys for its windows and the
// menu keys `accelerators` of `window` (nullptr for none), until WM_QUIT;
// returns WM_QUIT's code.
int RunMessageLoop(HWND window, HACCEL accelerators);

// Sends the command of a menu key pressed in `window` or one of its controls;
// true when `message` was one.
bool TranslateMenuKey(HWND window, HACCEL accelerators, MSG& message);

}  // namespace velkaro
