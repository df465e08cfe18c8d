#include "win32/MessageLoop.h"

namespace velkaro {

void DispatchWithDialogKeys(MSG& message) {
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root == nullptr || !IsDialogMessageW(root, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool TranslateMenuKey(HWND window, HACCEL accelerators, MSG& message) {
    if (window == nullptr || accelerators == nullptr || message.hwnd == nullptr ||
        GetAncestor(message.hwnd, GA_ROOT) != window) {
        return false;
    }
    return TranslateAcceleratorW(window, accelerators, &message) != 0;
}

int RunMessageLoop(HWND window, HACCEL accelerators) {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            return static_cast<int>(message.wParam);
        }
        if (got < 0) {
            return 1;
        }
        if (!TranslateMenuKey(window, accelerators, message)) {
            DispatchWithDialogKeys(message);
        }
    }
}

}  // namespace velkaro
