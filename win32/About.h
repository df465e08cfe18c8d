#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "link/link_platform.h"
#include "link/link_settings.h"
#include "win32/DesignedControls.h"
#include "win32/HTLabel.h"

namespace velkaro {

// The About box: the program's name and version and the project's addresses
// as live links. Made once, hidden, and shown modally as often as asked.
class TAboutForm {
public:
    enum : int { kFirstControlId = 100 };

    TAboutForm(HINSTANCE instance, HWND owner, LinkPlatform& platform, Scaler scaler);
    ~TAboutForm();
    TAboutForm(const TAboutForm&) = delete;
    TAboutForm& operator=(const TAboutForm&) = delete;

    HWND Handle() const { return handle_; }
    HWND Control(std::string_view name) const { return FindMade(controls_, name); }
    THTLabel* HTLabel1() const { return links_.size() > 0 ? links_[0].get() : nullptr; }  // the mail address
    THTLabel* HTLabel2() const { return links_.size() > 1 ? links_[1].get() : nullptr; }  // the web page
    bool Showing() const { return showing_; }

    // Shows the box, with its owner disabled, until it is closed.
    void ShowModal();
    // Ends a ShowModal: OK, Enter or the close box.
    void Close();

private:
    friend LRESULT CALLBACK FormWindowProc<TAboutForm>(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls(LinkPlatform& platform);

    HWND handle_ = nullptr;
    HWND owner_;
    Scaler scaler_;
    Fonts fonts_;
    std::vector<MadeControl> controls_;
    // The link colours of both links, read by each as it is made.
    TSettings linkSettings_ = DefaultSettings();
    std::vector<std::unique_ptr<THTLabel>> links_;
    bool showing_ = false;
};

}  // namespace velkaro
