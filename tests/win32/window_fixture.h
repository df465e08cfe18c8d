/*
 * Drives a real main window from inside a test and records what it tells the user. Setup builds
 * the form and replaces its file chooser and message boxes with callbacks that write to the
 * fixture's fields. The helpers send input synchronously, while posted messages wait until the
 * queue is pumped.
 */
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/ui/fake_link_platform.h"
#include "win32/About.h"
#include "win32/DesignedControls.h"
#include "win32/Main.h"

namespace velkaro::test {

// Runs what the message queue holds now, as the program's loop would.
inline void ProcessMessages() {
    MSG message;
    // Unlike GetMessageW, this returns nonzero for WM_QUIT too, so a quit message is taken off the
    // queue and the loop goes on.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Thread messages have no window, so they skip the dialog handling. IsDialogMessageW
        // translates and dispatches what it accepts, and doing so again would deliver it twice.
        HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (root == nullptr || !IsDialogMessageW(root, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

inline void SetClipboardText(const std::u16string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Counts the terminator: "ab" takes 3 units, 6 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    // On success the system owns the block, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

inline std::u16string ClipboardText() {
    std::u16string text;
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            // Copies up to the terminator, while the block is still locked.
            text = static_cast<const char16_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return text;
}

// The main window at 96 DPI, with stand-ins for the save dialog and the
// message boxes, and a folder of its own for saved files.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<TMainForm>(GetModuleHandleW(nullptr), Scaler(12, 12));
        ASSERT_NE(form_->Handle(), nullptr);
        // An empty chosen_ acts as a cancelled dialog, yet is still counted.
        form_->SetChooseFile([this]() -> std::optional<std::wstring> {
            ++dialogs_;
            return chosen_;
        });
        form_->SetShowNotice([this](const std::u16string& text) { notices_.push_back(text); });
        form_->SetShowError([this](const std::u16string& text) { errors_.push_back(text); });
    }
    void TearDown() override {
        // The form goes first, so that messages left by its destruction are drained before the
        // next test.
        form_.reset();
        ProcessMessages();
    }

    TMainForm& Form() { return *form_; }
    static std::u16string Text(HWND control) { return WindowText(control); }
    // What a user's typing or paste puts at the caret: the edit changes and
    // reports it, and the window fits it in.
    static void Type(HWND edit, const std::u16string& text) {
        SetFocus(edit);
        const int end = GetWindowTextLengthW(edit);
        // Equal start and end select nothing and put the caret after the text, so the new text is
        // appended.
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
        const std::wstring wide(reinterpret_cast<const wchar_t*>(text.c_str()), text.size());
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    static void Click(HWND button) { SendMessageW(button, BM_CLICK, 0, 0); }
    void Command(int id) { SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    static std::string ReadFile(const std::filesystem::path& path) { return ReadFileBytes(path); }

    std::unique_ptr<TMainForm> form_;
    TempDir scratch_;
    // Bound to scratch_, which must stay declared above it.
    const std::filesystem::path& dir_ = scratch_.Path();
    std::optional<std::wstring> chosen_;
    int dialogs_ = 0;
    std::vector<std::u16string> notices_;
    std::vector<std::u16string> errors_;
};

}  // namespace velkaro::test
