#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace velkaro {

// The notice and the error report: captioned "Velkaro", one OK, in the
// middle of the screen, the program's windows disabled while it is up.
void ShowNoticeBox(HWND owner, std::u16string_view text);
void ShowErrorBox(HWND owner, std::u16string_view text);

// A text of the system's ANSI code page, such as an exception's message.
std::u16string FromAnsi(const char* text);

}  // namespace velkaro
