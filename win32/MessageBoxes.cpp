#include "win32/MessageBoxes.h"

#include "forms/main_form_layout.h"
#include "win32/WideText.h"

namespace velkaro {

namespace {

void ShowBox(HWND owner, std::u16string_view text, UINT icon) {
    const std::wstring caption = WideOf(kMainFormCaption);
    MessageBoxW(owner, WideOf(text).c_str(), caption.c_str(), MB_OK | MB_APPLMODAL | icon);
}

}  // namespace

void ShowNoticeBox(HWND owner, std::u16string_view text) {
    ShowBox(owner, text, 0);
}

void ShowErrorBox(HWND owner, std::u16string_view text) {
    ShowBox(owner, text, MB_ICONERROR);
}

std::u16string FromAnsi(const char* text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 1) {
        return {};
    }
    std::u16string wide(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, reinterpret_cast<wchar_t*>(wide.data()), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

}  // namespace velkaro
