#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/cdtext.h"
#include "core/converter.h"
#include "core/sjis.h"
#include "text/error_report.h"

// What the main window's handlers do, apart from reading and writing the
// controls, which is each front end's part.
namespace velkaro {

// The option controls' state, texts already in code page 932.
struct OptionControls {
    // LanguageRadioGroup's index: 0 for "英語", 1 for "日本語".
    int LanguageIndex = 0;
    SjisString Title;
    SjisString Artist;
    bool AllSet = false;
    SjisString TitleQuotation;
    SjisString ArtistQuotation;
};

ConversionOptions OptionsFromControls(const OptionControls& controls);

// What ConvertButtonClick puts back into the boxes.
struct ConvertedBoxes {
    // The folded list for the input box; nullopt when it stays as it is.
    std::optional<SjisString> BeforeText;
    // The result lines, each followed by CR LF.
    SjisString AfterText;
};

ConvertedBoxes ConvertBoxes(const OptionControls& controls, const SjisString& beforeText);

// ArtistQuotationEdit is greyed while every track takes the disc artist.
constexpr bool ArtistQuotationEnabled(bool allSetChecked) {
    return !allSetChecked;
}

// mFileSaveClick: SaveResult with the front end's dialog and notice; a failed
// write comes back as the error report's text.
std::optional<std::u16string> SaveWithReport(ResultBox& resultBox, const ChooseFile& chooseFile, const Notify& notify);

}  // namespace velkaro
