#pragma once

#include <windows.h>

#include <string>

#include "link/link_platform.h"
#include "link/link_settings.h"
#include "win32/ControlSubclass.h"

namespace velkaro {

// A static control that behaves like a link in a web page: drawn in the
// browser's link colours, opened with a left click, and with its own
// open/copy menu on the right button's press. The caption is a web address
// or a mail address.
class THTLabel {
public:
    // Subclasses `label`, a static control with SS_NOTIFY; its font is the
    // designed one and `underlinedFont` its underlined twin (both owned by
    // the form). `settings` are the link colours shared by the labels of one
    // form: each label made reads them again from `platform` for all of them.
    THTLabel(HWND label, HFONT plainFont, HFONT underlinedFont, LinkPlatform& platform, TSettings& settings);
    ~THTLabel();
    THTLabel(const THTLabel&) = delete;
    THTLabel& operator=(const THTLabel&) = delete;

    enum : UINT { kOpenId = 1, kCopyId = 2 };

    HWND Handle() const { return label_; }
    bool Hover() const { return hover_; }
    bool Underlined() const { return underline_; }
    // The colour the label was last drawn in.
    COLORREF DrawnColor() const { return drawnColor_; }
    HMENU ContextMenu() const { return menu_; }

    const TSettings& Settings() const { return settings_; }

    void Click();
    void CopyCaption();
    // Runs a command of the label's menu.
    void MenuCommand(UINT id);

private:
    friend class ControlSubclass<THTLabel>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void SetHover(bool hover);

    HWND label_;
    HFONT plainFont_;
    HFONT underlinedFont_;
    LinkPlatform& platform_;
    TSettings& settings_;
    bool hover_ = false;
    bool leftPressed_ = false;
    bool underline_ = true;
    COLORREF drawnColor_ = RGB(0, 0, 255);
    HMENU menu_ = nullptr;
    // Last, so that it goes first.
    ControlSubclass<THTLabel> subclass_{label_, *this};
};

}  // namespace velkaro
