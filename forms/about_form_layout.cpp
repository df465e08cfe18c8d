#include "forms/about_form_layout.h"

#include "velkaro/product.h"

namespace velkaro {

namespace {

using enum ControlKind;

constexpr FontColor kNavy{0, 0, 128, true};
constexpr FontColor kBlack{0, 0, 0, true};
// Both links start blue; from their first drawing on they take the browser's colours.
constexpr FontColor kLinkBlue{0, 0, 255, true};

constexpr ControlDesign kControls[] = {
    Control("GroupBox1", GroupBox, {16, 8, 329, 225}, u"", kWindowFont),
    Control("Label1", Label, {56, 32, 215, 16}, kProductName16,
            Font(kMinchoFamily, 16, true, false, kNavy, FontCharSet::Western), -1, 0, "GroupBox1"),
    Control("Label9", Label, {136, 50, 46, 11}, u"(" VELKARO_INTERNAL_NAME ")",
            Font(kMinchoFamily, 11, false, false, kBlack), -1, 0, "GroupBox1"),
    Control("Label2", Label, {120, 62, 86, 15}, u"Version 1.0", Font(kMinchoFamily, 15, true, false, kNavy), -1, 0,
            "GroupBox1"),
    Control("Label3", Label, {96, 88, 139, 13}, u"Copyright (C) 2026 Velkaro Project", Font(kGothicFamily, 13), -1, 0,
            "GroupBox1"),
    Control("Label8", Label, {112, 104, 109, 12}, u"All rights reserved.", kWindowFont, -1, 0, "GroupBox1"),
    Control("Label4", Label, {40, 136, 40, 12}, u"MailTo：", kWindowFont, -1, 0, "GroupBox1"),
    Control("HTLabel1", LinkLabel, {88, 133, 101, 15}, u"velkaro@example.com",
            Font(kGothicFamily, 15, false, true, kLinkBlue), -1, 0, "GroupBox1"),
    Control("Label5", Label, {16, 152, 63, 12}, u"Information：", kWindowFont, -1, 0, "GroupBox1"),
    Control("HTLabel2", LinkLabel, {88, 152, 225, 12}, u"http://www.example.com/velkaro/",
            Font(kGothicFamily, 12, false, true, kLinkBlue), -1, 0, "GroupBox1"),
    Control("Label6", Label, {88, 168, 227, 11}, u"Velkaro Project", Font(kGothicFamily, 11), -1, 0, "GroupBox1"),
    Control("Label7", Label, {72, 192, 169, 12}, u"[This Application use Win32 API]", kWindowFont, -1, 0, "GroupBox1"),
    Control("BitBtn1", OkButton, {136, 248, 75, 25}, u"OK", kWindowFont, 0),
};

}  // namespace

std::span<const ControlDesign> AboutFormControls() {
    return kControls;
}

}  // namespace velkaro
