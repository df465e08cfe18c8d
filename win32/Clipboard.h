#pragma once

#include <windows.h>

#include <string>

namespace velkaro {

// The clipboard's text as UTF-16, up to its first zero; empty when it holds
// no text or cannot be opened.
std::u16string ClipboardText(HWND owner);

}  // namespace velkaro
