#include <string>

#include <gtest/gtest.h>

#include "forms/about_form_layout.h"
#include "link/link_platform.h"
#include "tests/win32/window_fixture.h"

namespace velkaro::test {
namespace {

// The main window and its About box as the program makes them, with the
// links recorded rather than opened.
class AboutFormTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        about_ = std::make_unique<TAboutForm>(GetModuleHandleW(nullptr), Form().Handle(), links_, Scaler(12, 12));
        Form().SetAboutForm(about_.get());
        ShowWindow(Form().Handle(), SW_SHOW);
        ProcessMessages();
    }
    void TearDown() override {
        about_.reset();
        MainFormTest::TearDown();
    }

    // Posts the keys to the About box's OK button and opens the box; the
    // modal loop takes them in order. A WM_APP to the main window in between
    // records whether the box was still up.
    void ShowWithKeys(const std::vector<WPARAM>& keys) {
        HWND ok = about_->Control("BitBtn1");
        for (WPARAM key : keys) {
            PostMessageW(ok, WM_KEYDOWN, key, 0);
            PostMessageW(ok, WM_KEYUP, key, 0);
            PostMessageW(probe_, WM_APP, 0, 0);
        }
        // Whatever happens, the loop ends.
        PostMessageW(about_->Handle(), WM_CLOSE, 0, 0);
        Form().mAboutClick();
    }

    FakeLinkPlatform links_;
    std::unique_ptr<TAboutForm> about_;
    HWND probe_ = nullptr;
};

TEST_F(AboutFormTest, CreatedHiddenAtItsFirstPlace) {
    EXPECT_FALSE(IsWindowVisible(about_->Handle()));
    RECT outer{};
    GetWindowRect(about_->Handle(), &outer);
    EXPECT_EQ(outer.left, 201);
    EXPECT_EQ(outer.top, 133);
    EXPECT_EQ(outer.right - outer.left, 367);
    EXPECT_EQ(outer.bottom - outer.top, 313);
    const LONG style = GetWindowLongW(about_->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_EQ(WindowText(about_->Handle()), u"" VELKARO_INTERNAL_NAME u"について");
    EXPECT_EQ(GetWindow(about_->Handle(), GW_OWNER), Form().Handle());
}

TEST_F(AboutFormTest, LabelsStandAtTheirPlacesSizedToTheirCaptions) {
    const Bounds frame = FindControl(AboutFormControls(), "GroupBox1").Place;
    for (const ControlDesign& design : AboutFormControls()) {
        HWND control = about_->Control(design.Name);
        ASSERT_NE(control, nullptr) << design.Name;
        EXPECT_EQ(WindowText(control), design.Text) << design.Name;
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, about_->Handle(), reinterpret_cast<POINT*>(&place), 2);
        const int left = design.Place.Left + (design.Parent.empty() ? 0 : frame.Left);
        const int top = design.Place.Top + (design.Parent.empty() ? 0 : frame.Top);
        EXPECT_EQ(place.left, left) << design.Name;
        EXPECT_EQ(place.top, top) << design.Name;
        if (design.Kind == ControlKind::Label || design.Kind == ControlKind::LinkLabel) {
            // The whole caption shows, in the label's own font.
            HDC dc = GetDC(control);
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
            const std::u16string caption = WindowText(control);
            SIZE size{};
            GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(caption.c_str()),
                                  static_cast<int>(caption.size()), &size);
            ReleaseDC(control, dc);
            EXPECT_GE(place.right - place.left, size.cx) << design.Name;
            EXPECT_GE(place.bottom - place.top, size.cy) << design.Name;
        } else {
            EXPECT_EQ(place.right - place.left, design.Place.Width) << design.Name;
            EXPECT_EQ(place.bottom - place.top, design.Place.Height) << design.Name;
        }
    }
}

TEST_F(AboutFormTest, EscLeavesItOpenEnterClosesItAndItReopensWhereItWas) {
    WNDCLASSW probeClass{};
    probeClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_APP) {
            auto* states = reinterpret_cast<std::vector<bool>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            auto* about = reinterpret_cast<TAboutForm*>(GetPropW(window, L"about"));
            states->push_back(about->Showing() && IsWindowVisible(about->Handle()) &&
                              !IsWindowEnabled(GetWindow(about->Handle(), GW_OWNER)));
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    };
    probeClass.hInstance = GetModuleHandleW(nullptr);
    probeClass.lpszClassName = L"VelkaroTestProbe";
    RegisterClassW(&probeClass);
    probe_ = CreateWindowExW(0, L"VelkaroTestProbe", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    std::vector<bool> showing;
    SetWindowLongPtrW(probe_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&showing));
    SetPropW(probe_, L"about", about_.get());

    ShowWithKeys({VK_ESCAPE, VK_RETURN});
    ProcessMessages();
    EXPECT_EQ(showing, (std::vector<bool>{true, false}));
    EXPECT_FALSE(IsWindowVisible(about_->Handle()));
    EXPECT_TRUE(IsWindowEnabled(Form().Handle()));

    SetWindowPos(about_->Handle(), nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    showing.clear();
    ShowWithKeys({VK_RETURN});
    ProcessMessages();
    EXPECT_EQ(showing, (std::vector<bool>{false}));
    RECT outer{};
    GetWindowRect(about_->Handle(), &outer);
    EXPECT_EQ(outer.left, 300);
    EXPECT_EQ(outer.top, 200);
    RemovePropW(probe_, L"about");
    DestroyWindow(probe_);
}

TEST_F(AboutFormTest, OnlyTheOkButtonTakesTheFocus) {
    HWND ok = about_->Control("BitBtn1");
    EXPECT_EQ(GetNextDlgTabItem(about_->Handle(), ok, FALSE), ok);
    EXPECT_EQ(GetDlgCtrlID(ok), IDOK);
    EXPECT_TRUE(GetWindowLongW(ok, GWL_STYLE) & BS_DEFPUSHBUTTON);
}

TEST_F(AboutFormTest, LinksDrawInTheBrowserColoursAndFollowThePointer) {
    THTLabel* web = about_->HTLabel2();
    ASSERT_NE(web, nullptr);
    // Only a shown label paints.
    ShowWindow(about_->Handle(), SW_SHOWNOACTIVATE);
    RedrawWindow(web->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(web->DrawnColor(), RGB(0, 0, 255));
    EXPECT_TRUE(web->Underlined());

    SendMessageW(web->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(web->Hover());
    EXPECT_EQ(web->DrawnColor(), RGB(255, 0, 0));
    EXPECT_TRUE(web->Underlined());
    SendMessageW(web->Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(web->Hover());
    EXPECT_EQ(web->DrawnColor(), RGB(0, 0, 255));
}

TEST_F(AboutFormTest, ClicksOpenTheCaptionAndCopyPutsItOnTheClipboard) {
    SendMessageW(about_->HTLabel1()->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(about_->HTLabel1()->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(links_.mail, (std::vector<std::string>{"velkaro@example.com"}));
    about_->HTLabel2()->MenuCommand(THTLabel::kOpenId);
    EXPECT_EQ(links_.web, (std::vector<std::string>{"http://www.example.com/velkaro/"}));
    about_->HTLabel2()->MenuCommand(THTLabel::kCopyId);
    EXPECT_EQ(ClipboardText(), u"http://www.example.com/velkaro/");

    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STATE;
    GetMenuItemInfoW(about_->HTLabel1()->ContextMenu(), THTLabel::kOpenId, FALSE, &item);
    EXPECT_TRUE(item.fState & MFS_DEFAULT);
}

// Colours from the registry of the test's Wine prefix, through the link
// layer's Windows implementation.
TEST_F(AboutFormTest, ColoursComeFromTheRegistry) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Internet Explorer\\Settings", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const auto set = [key](const char* name, const char* value) {
        RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>(std::strlen(value) + 1));
    };
    set("Anchor Color", "10,20,30");
    set("Anchor Color Hover", "40,50,60");
    set("Use Anchor Hover Color", "yes");
    const std::unique_ptr<LinkPlatform> system = MakeSystemLinkPlatform();
    TAboutForm about(GetModuleHandleW(nullptr), Form().Handle(), *system, Scaler(12, 12));
    RegCloseKey(key);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Microsoft\\Internet Explorer\\Settings");

    // The colours belong to each box: the one made before, from the fake's
    // defaults, keeps its own.
    THTLabel* earlier = about_->HTLabel1();
    ShowWindow(about_->Handle(), SW_SHOWNOACTIVATE);
    RedrawWindow(earlier->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(earlier->DrawnColor(), RGB(0, 0, 255));
    EXPECT_TRUE(earlier->Underlined());
    SendMessageW(earlier->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(earlier->DrawnColor(), RGB(255, 0, 0));
    SendMessageW(earlier->Handle(), WM_MOUSELEAVE, 0, 0);

    THTLabel* mail = about.HTLabel1();
    ShowWindow(about.Handle(), SW_SHOWNOACTIVATE);
    RedrawWindow(mail->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(mail->DrawnColor(), RGB(10, 20, 30));
    EXPECT_FALSE(mail->Underlined());
    SendMessageW(mail->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(mail->DrawnColor(), RGB(40, 50, 60));
    EXPECT_TRUE(mail->Underlined());
}

}  // namespace
}  // namespace velkaro::test
