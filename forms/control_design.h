#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace velkaro {

enum class ControlKind {
    Memo,  // multi-line text box, both scroll bars, no word wrap
    Edit,  // one-line edit
    PictureButton,
    OkButton,  // the stock OK button with its picture, the default button
    RadioGroup,  // a captioned frame holding radio buttons
    RadioButton,
    CheckBox,
    Label,
    LinkLabel,
    GroupBox,  // a frame without caption
};

enum class FontCharSet { ShiftJis, Western };

struct FontColor {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    // False: the system's window text colour.
    bool Given = false;
};

struct FontDesign {
    std::u16string_view Family;
    // Character height in pixels at 96 DPI.
    int Pixels = 12;
    bool Bold = false;
    bool Underline = false;
    FontColor Color;
    FontCharSet CharSet = FontCharSet::ShiftJis;
};

struct Bounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// One control of a window as designed. Positions are relative to the parent:
// the client area, or the frame named by Parent. Labels size themselves to
// their captions; their Bounds give the designed caption's size.
struct ControlDesign {
    std::string_view Name;
    ControlKind Kind = ControlKind::Label;
    Bounds Place;
    std::u16string_view Text;
    FontDesign Font;
    // Position in the tab order; -1 for controls outside it.
    int TabOrder = -1;
    // Code page 932 bytes the user can put in; 0 for no limit.
    std::size_t ByteLimit = 0;
    std::string_view Parent = {};
};

// Table rows with the usual defaults filled in.
constexpr FontDesign Font(std::u16string_view family, int pixels, bool bold = false, bool underline = false,
                          FontColor color = {0, 0, 0, false}, FontCharSet charSet = FontCharSet::ShiftJis) {
    return FontDesign{family, pixels, bold, underline, color, charSet};
}

constexpr ControlDesign Control(std::string_view name, ControlKind kind, Bounds place, std::u16string_view text,
                                FontDesign font, int tabOrder = -1, std::size_t byteLimit = 0,
                                std::string_view parent = {}) {
    return ControlDesign{name, kind, place, text, font, tabOrder, byteLimit, parent};
}

// The row named `name`; a name missing from the table is a programming error.
const ControlDesign& FindControl(std::span<const ControlDesign> table, std::string_view name);

// The designed font families, which the front ends map to stand-ins where the
// MS fonts are missing.
inline constexpr char16_t kGothicFamily[] = u"ＭＳ Ｐゴシック";
inline constexpr char16_t kMinchoFamily[] = u"ＭＳ Ｐ明朝";
inline constexpr int kWindowFontPixels = 12;
inline constexpr FontDesign kWindowFont = Font(kGothicFamily, kWindowFontPixels);
inline constexpr FontDesign kBoldWindowFont = Font(kGothicFamily, kWindowFontPixels, true);

}  // namespace velkaro
