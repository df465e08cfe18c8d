// velkaro.exe: the native Windows program.
#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "link/link_platform.h"
#include "win32/AboutForm.h"
#include "win32/MainForm.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    const std::unique_ptr<velkaro::LinkPlatform> linkPlatform = velkaro::MakeSystemLinkPlatform();
    const velkaro::Scaler scaler = velkaro::Scaler::ForScreen();
    velkaro::TMainForm MainForm(instance, scaler);
    if (MainForm.Handle() == nullptr) {
        return 1;
    }
    // Hidden until asked for; it lives, and goes, with the main window.
    velkaro::TAboutForm AboutForm(instance, MainForm.Handle(), *linkPlatform, scaler);
    MainForm.SetAboutForm(&AboutForm);
    ShowWindow(MainForm.Handle(), show);
    UpdateWindow(MainForm.Handle());
    return velkaro::RunMessageLoop();
}
