// velkaro.exe: the native Windows program.
#include <windows.h>
#include <commctrl.h>

#include <exception>
#include <memory>

#include "link/link_platform.h"
#include "text/error_report.h"
#include "win32/About.h"
#include "win32/Main.h"
#include "win32/MessageBoxes.h"
#include "win32/MessageLoop.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    const std::unique_ptr<velkaro::LinkPlatform> linkPlatform = velkaro::MakeSystemLinkPlatform();
    const velkaro::Scaler scaler = velkaro::Scaler::ForScreen();
    std::unique_ptr<velkaro::TMainForm> MainForm;
    try {
        MainForm = std::make_unique<velkaro::TMainForm>(instance, scaler);
    } catch (const std::exception& error) {
        velkaro::ShowErrorBox(nullptr, velkaro::WithFullStop(velkaro::FromAnsi(error.what())));
        return 1;
    }
    // Hidden until asked for; it lives, and goes, with the main window.
    velkaro::TAboutForm AboutForm(instance, MainForm->Handle(), *linkPlatform, scaler);
    MainForm->SetAboutForm(&AboutForm);
    ShowWindow(MainForm->Handle(), show);
    UpdateWindow(MainForm->Handle());
    return velkaro::RunMessageLoop(MainForm->Handle(), MainForm->Accelerators());
}
