#include "forms/main_form_commands.h"

namespace velkaro {

ConversionOptions OptionsFromControls(const OptionControls& controls) {
    ConversionOptions options;
    options.Language = controls.LanguageIndex == 0 ? CdTextLanguage::English : CdTextLanguage::Japanese;
    options.Title = controls.Title;
    options.Artist = controls.Artist;
    options.AllSet = controls.AllSet;
    options.TitleQuotation = controls.TitleQuotation;
    options.ArtistQuotation = controls.ArtistQuotation;
    return options;
}

ConvertedBoxes ConvertBoxes(const OptionControls& controls, const SjisString& beforeText) {
    const ConversionResult result = ConvertTrackList(OptionsFromControls(controls), beforeText);
    ConvertedBoxes boxes;
    // A list with nothing to fold stays as it is, which spares rebuilding the box.
    if (result.FoldedInput && *result.FoldedInput != beforeText) {
        boxes.BeforeText = *result.FoldedInput;
    }
    for (const SjisString& line : result.Lines) {
        boxes.AfterText += line;
        boxes.AfterText += "\r\n";
    }
    return boxes;
}

std::optional<std::u16string> SaveWithReport(ResultBox& resultBox, const ChooseFile& chooseFile, const Notify& notify) {
    try {
        SaveResult(resultBox, chooseFile, notify);
    } catch (const SaveError& error) {
        return SaveErrorReport(error);
    }
    return std::nullopt;
}

}  // namespace velkaro
