#include "forms/main_form_commands.h"

#include <filesystem>

#include "forms/control_text.h"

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

std::u16string WithFullStop(std::u16string_view text) {
    std::u16string shown(text);
    if (NeedsFullStop(EncodeControlText(text))) {
        shown += u'.';
    }
    return shown;
}

std::u16string SaveErrorReport(const SaveError& error) {
    switch (error.Failure()) {
    case SaveFailure::CannotCreate: {
        std::u16string text = DecodeControlText(kCannotCreateFileText, u"\n");
        std::filesystem::path path = error.Path();
        const std::size_t placeholder = text.find(u"%s");
        if (placeholder != std::u16string::npos) {
            text.replace(placeholder, 2, path.make_preferred().u16string());
        }
        return WithFullStop(text);
    }
    case SaveFailure::CannotWrite:
        return WithFullStop(DecodeControlText(kStreamWriteErrorText, u"\n"));
    }
    return WithFullStop(DecodeControlText(error.what(), u"\n"));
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
