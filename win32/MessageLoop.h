#pragma once

#include <windows.h>

namespace velkaro {

// Tab, Enter, Esc and the arrows work in the program's windows as in dialogs.
void DispatchWithDialogKeys(MSG& message);

// The program's message loop, with the dialog keys for its windows, until
// WM_QUIT; returns WM_QUIT's code.
int RunMessageLoop();

}  // namespace velkaro
