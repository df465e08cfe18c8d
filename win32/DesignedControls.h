#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control_design.h"

namespace velkaro {

// Design pixels (96 DPI) to screen pixels: the window and its controls grow
// with the window font's height, which is 12 pixels at 96 DPI.
class Scaler {
public:
    // From the screen's DPI, as the program is declared DPI aware.
    static Scaler ForScreen();
    Scaler(int fontPixels, int designedPixels) : num_(fontPixels), den_(designedPixels) {}

    int operator()(int designed) const { return MulDiv(designed, num_, den_); }

private:
    int num_;
    int den_;
};

// The fonts a window uses, made once per design and freed with the window.
class Fonts {
public:
    explicit Fonts(Scaler scaler) : scaler_(scaler) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    HFONT Get(const FontDesign& font);

private:
    struct Made {
        FontDesign Design;
        HFONT Font;
    };
    Scaler scaler_;
    std::vector<Made> made_;
};

// One control made from its row, with its control id.
struct MadeControl {
    const ControlDesign* Design;
    HWND Handle;
    int Id;
};

// Makes the rows' controls as children of `parent`, in tab order (which is
// Win32's creation order), ids counting up from `firstId`. A row with a
// Parent is placed relative to that frame, as a sibling above it. Throws
// std::runtime_error naming the control that could not be created.
std::vector<MadeControl> MakeControls(HWND parent, std::span<const ControlDesign> rows, int firstId, Scaler scaler,
                                      Fonts& fonts);

HWND FindMade(const std::vector<MadeControl>& made, std::string_view name);

// The window procedure of a form class: the form, handed over as
// CreateWindowExW's last argument, is kept in GWLP_USERDATA and gets every
// message from WM_NCCREATE on, and lets go of the window at its last,
// WM_NCDESTROY (the form befriends this function).
template <class Form>
LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // The form may outlive its window.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
        return 0;
    }
    return form->HandleMessage(message, wParam, lParam);
}

// Window text as UTF-16, however long.
std::u16string WindowText(HWND window);
void SetControlText(HWND window, std::u16string_view text);

inline const wchar_t* Wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

}  // namespace velkaro
