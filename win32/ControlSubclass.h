#pragma once

#include <windows.h>
#include <commctrl.h>

namespace velkaro {

// A control's WM_COMMAND notification (EN_CHANGE and the like), which Win32
// sends to the parent, sent back by the parent to the control, with the same
// wParam and lParam, so that the control's owner handles its own.
inline constexpr UINT kReflectedCommand = WM_APP + 1;

// Hands every message of a control to its owner's HandleMessage through a
// comctl32 subclass, from construction until this goes or the control is
// destroyed, whichever comes first (the owner befriends this class). The
// owner ends its HandleMessage with DefSubclassProc for what it leaves alone.
template <class Owner>
class ControlSubclass {
public:
    ControlSubclass(HWND control, Owner& owner) : control_(control), owner_(owner) {
        SetWindowSubclass(control_, &Procedure, kId, reinterpret_cast<DWORD_PTR>(this));
    }
    ~ControlSubclass() {
        if (control_ != nullptr) {
            RemoveWindowSubclass(control_, &Procedure, kId);
        }
    }
    ControlSubclass(const ControlSubclass&) = delete;
    ControlSubclass& operator=(const ControlSubclass&) = delete;

    // Null once the control is destroyed.
    HWND Control() const { return control_; }

private:
    // One owner per control, so the procedure alone tells the subclasses apart.
    static constexpr UINT_PTR kId = 0;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
        auto* self = reinterpret_cast<ControlSubclass*>(data);
        if (message == WM_NCDESTROY) {
            // The control's last message: nothing is left to remove later.
            RemoveWindowSubclass(window, &Procedure, kId);
            self->control_ = nullptr;
            return DefSubclassProc(window, message, wParam, lParam);
        }
        return self->owner_.HandleMessage(message, wParam, lParam);
    }

    HWND control_;
    Owner& owner_;
};

}  // namespace velkaro
