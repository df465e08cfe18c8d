#include "forms/main_form_handlers.h"

#include <exception>
#include <iterator>
#include <optional>
#include <vector>

#include "core/cdtext.h"
#include "core/converter.h"
#include "forms/control_text.h"
#include "forms/save_filters.h"
#include "text/error_report.h"

namespace velkaro {

namespace {

// The saving procedure's view of the result box.
class ViewResultBox : public ResultBox {
public:
    ViewResultBox(MainFormView& view, std::u16string_view lineBreak) : view_(view), lineBreak_(lineBreak) {}

    SjisString Text() const override { return EncodeControlText(view_.Text("AfterMemo")); }
    std::vector<SjisString> Lines() const override { return SplitLines(Text()); }
    void ReplaceLine(std::size_t index, const SjisString& content) override {
        view_.ReplaceLine("AfterMemo", index, DecodeControlText(content, lineBreak_));
    }

private:
    MainFormView& view_;
    std::u16string_view lineBreak_;
};

}  // namespace

MainFormHandlers::MainFormHandlers(MainFormView& view, std::u16string_view lineBreak)
    : view_(view), lineBreak_(lineBreak) {}

int MainFormHandlers::LanguageIndex() const {
    return view_.Checked("LanguageJapaneseRadio") ? 1 : 0;
}

void MainFormHandlers::ConvertButtonClick() {
    Run([this] {
        ConversionOptions options;
        options.Language = LanguageIndex() == 0 ? CdTextLanguage::English : CdTextLanguage::Japanese;
        options.Title = EncodeControlText(view_.Text("TitleEdit"));
        options.Artist = EncodeControlText(view_.Text("ArtistEdit"));
        options.AllSet = view_.Checked("AllSetCheckBox");
        options.TitleQuotation = EncodeControlText(view_.Text("TitleQuotationEdit"));
        options.ArtistQuotation = EncodeControlText(view_.Text("ArtistQuotationEdit"));

        const SjisString before = EncodeControlText(view_.Text("BeforeMemo"));
        const ConversionResult result = ConvertTrackList(options, before);
        // A list with nothing to fold stays as it is, which spares rebuilding the box.
        if (result.FoldedInput && *result.FoldedInput != before) {
            view_.ShowWhole("BeforeMemo", DecodeControlText(*result.FoldedInput, lineBreak_),
                            result.FoldedInput->size());
        }
        SjisString after;
        for (const SjisString& line : result.Lines) {
            after += line;
            after += "\r\n";
        }
        // Showing the result replaces the earlier one, which is the clearing.
        view_.ShowWhole("AfterMemo", DecodeControlText(after, lineBreak_), after.size());
    });
}

void MainFormHandlers::BitBtn2Click() {
    Run([this] {
        view_.ShowWhole("BeforeMemo", u"", 0);
        view_.Paste("BeforeMemo");
    });
}

void MainFormHandlers::AllSetCheckBoxClick() {
    // The separator is greyed while every track takes the disc artist; its text stays.
    view_.SetEnabled("ArtistQuotationEdit", !view_.Checked("AllSetCheckBox"));
}

void MainFormHandlers::mFileSaveClick() {
    Run([this] { Save(); });
}

void MainFormHandlers::Save() {
    ViewResultBox resultBox(view_, lineBreak_);
    const Notify notify = [this](const SjisString& message) {
        view_.ShowNotice(DecodeControlText(message, lineBreak_));
    };
    if (!HasResultToSave(resultBox, notify)) {
        return;
    }
    const std::optional<ChosenFile> chosen = view_.ChooseSaveFile(saveStart_);
    if (!chosen) {
        return;
    }
    // Kept also when the file can then not be written.
    saveStart_ = {chosen->Path, chosen->FilterIndex};
    switch (kSaveFilters[chosen->FilterIndex < std::size(kSaveFilters) ? chosen->FilterIndex : 0].Format) {
    case SaveFormat::CdTextFile:
        WriteTidiedResult(resultBox, chosen->Path);
        break;
    }
}

void MainFormHandlers::mEndClick() {
    view_.Close();
}

void MainFormHandlers::mAboutClick() {
    view_.ShowAbout();
}

void MainFormHandlers::Run(const std::function<void()>& command) {
    std::u16string report;
    try {
        command();
        return;
    } catch (const SaveError& error) {
        report = SaveErrorReport(error);
    } catch (const std::exception& error) {
        report = WithFullStop(view_.SystemText(error.what()));
    }
    view_.ShowError(report);
}

}  // namespace velkaro
