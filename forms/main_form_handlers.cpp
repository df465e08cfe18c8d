#include "forms/main_form_handlers.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "core/cdtext.h"
#include "core/cdtext_pack_file.h"
#include "core/converter.h"
#include "forms/control_text.h"
#include "paste/track_list_tidy.h"
#include "core/byte_limits.h"
#include "forms/dropped_file.h"
#include "forms/save_filters.h"
#include "text/error_report.h"

namespace velkaro {

namespace {

// The saving procedure's view of the result box.
class ViewResultBox : public ResultBox {
public:
    ViewResultBox(MainFormView& view, std::u16string_view lineBreak) : view_(view), lineBreak_(lineBreak) {}

    SjisString Text() const override { return EncodeControlText(view_.Text(TextBox::Result)); }
    std::vector<SjisString> Lines() const override { return SplitLines(Text()); }
    void ReplaceLine(std::size_t index, const SjisString& content) override {
        view_.ReplaceLine(TextBox::Result, index, DecodeControlText(content, lineBreak_));
    }

private:
    MainFormView& view_;
    std::u16string_view lineBreak_;
};

// Tidies the box's lines in place, as a save of the text file does, and
// writes them as a pack file. Returns what was written.
CdTextPackFile WriteTidiedPackFile(ResultBox& resultBox, const std::filesystem::path& path) {
    CdTextPackFileBuilder builder;
    for (const SjisString& line : TidyResultBox(resultBox)) {
        builder.AddSavedLine(line);
    }
    const CdTextPackFile file = builder.Build();
    WriteCdTextPackFile(path, file);
    return file;
}

// The notice after a pack file whose block could not hold every character
// as the box shows it; empty when it could. Widening to full width in the
// Japanese block loses nothing and goes unmentioned.
std::u16string PackFileNotice(const CdTextPackFile& file) {
    const auto count = [](std::size_t n) {
        const std::string digits = std::to_string(n);
        return std::u16string(digits.begin(), digits.end());
    };
    if (!file.Japanese) {
        if (file.Tally.Replaced == 0) {
            return {};
        }
        return u"ISO-8859-1 にない " + count(file.Tally.Replaced) +
               u" 文字を「?」で書きました. かなと漢字は日本語のブロックに書けます.";
    }
    std::u16string parts;
    if (file.Tally.Approximated > 0) {
        parts += u"近い文字に " + count(file.Tally.Approximated) + u" 文字";
    }
    if (file.Tally.Replaced > 0) {
        parts += (parts.empty() ? u"" : u", ") + (u"「？」に " + count(file.Tally.Replaced) + u" 文字");
    }
    if (parts.empty()) {
        return {};
    }
    return u"JIS X 0208 にない文字を書き換えました: " + parts + u".";
}

}  // namespace

MainFormHandlers::MainFormHandlers(MainFormView& view, std::u16string_view lineBreak)
    : view_(view), lineBreak_(lineBreak) {}

int MainFormHandlers::LanguageIndex() const {
    return view_.Checked(Choice::JapaneseBlock) ? 1 : 0;
}

void MainFormHandlers::Convert() {
    Run([this] {
        ConversionOptions options;
        options.Language = LanguageIndex() == 0 ? CdTextLanguage::English : CdTextLanguage::Japanese;
        options.Title = EncodeControlText(view_.Text(LineEdit::DiscTitle));
        options.Artist = EncodeControlText(view_.Text(LineEdit::DiscArtist));
        options.AllSet = view_.Checked(Choice::AllTracksDiscArtist);
        options.TitleQuotation = EncodeControlText(view_.Text(LineEdit::TitleSeparator));
        options.ArtistQuotation = EncodeControlText(view_.Text(LineEdit::ArtistSeparator));

        const SjisString before = EncodeControlText(view_.Text(TextBox::List));
        const ConversionResult result = ConvertTrackList(options, before);
        // A list with nothing to fold stays as it is, which spares rebuilding the box.
        if (result.FoldedInput && *result.FoldedInput != before) {
            view_.ShowWhole(TextBox::List, DecodeControlText(*result.FoldedInput, lineBreak_),
                            result.FoldedInput->size());
        }
        SjisString after;
        for (const SjisString& line : result.Lines) {
            after += line;
            after += "\r\n";
        }
        // Showing the result replaces the earlier one, which is the clearing.
        view_.ShowWhole(TextBox::Result, DecodeControlText(after, lineBreak_), after.size());
    });
}

void MainFormHandlers::PasteList() {
    Run([this] {
        view_.ShowWhole(TextBox::List, u"", 0);
        view_.Paste(TextBox::List);
    });
}

void MainFormHandlers::TidyList() {
    Run([this] {
        const std::u16string list = view_.Text(TextBox::List);
        const std::u16string titleSeparator = view_.Text(LineEdit::TitleSeparator);
        const std::u16string artistSeparator = view_.Text(LineEdit::ArtistSeparator);
        const paste::TidiedPasteText tidied = paste::TidyPasteText(list, titleSeparator, artistSeparator, lineBreak_,
                                                                   view_.Checked(Choice::AllTracksDiscArtist));
        // A list already in form stays untouched, and so does the undo.
        if (tidied.Changed) {
            // Whole, as a converted result is: a tidied list longer than the
            // box allows loses no tracks, and the undo brings the paste back
            // whole, also one shown beyond the limit before.
            view_.ReplaceAllUndoably(TextBox::List, tidied.List,
                                     std::max(EncodeControlText(tidied.List).size(), EncodeControlText(list).size()));
        }
        // Visibly: Convert reads the list with these.
        if (tidied.TitleQuotation != titleSeparator) view_.SetText(LineEdit::TitleSeparator, tidied.TitleQuotation);
        if (tidied.ArtistQuotation != artistSeparator) view_.SetText(LineEdit::ArtistSeparator, tidied.ArtistQuotation);
    });
}

void MainFormHandlers::FollowAllTracksDiscArtist() {
    // The separator is greyed while every track takes the disc artist; its text stays.
    view_.SetEnabled(LineEdit::ArtistSeparator, !view_.Checked(Choice::AllTracksDiscArtist));
}

void MainFormHandlers::SaveResult() {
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
    if (SaveFormatFor(chosen->FilterIndex, chosen->Path) == SaveFormat::PackFile) {
        const std::u16string notice = PackFileNotice(WriteTidiedPackFile(resultBox, chosen->Path));
        if (!notice.empty()) {
            view_.ShowNotice(notice);
        }
    } else {
        WriteTidiedResult(resultBox, chosen->Path);
    }
}

std::optional<std::u16string> MainFormHandlers::TakeDroppedFile(const std::filesystem::path& path) {
    std::optional<std::u16string> list;
    Run([&] {
        const DroppedFile dropped =
            ReadDroppedFile(path, kListByteLimit, EncodeControlText(view_.Text(LineEdit::TitleSeparator)),
                            EncodeControlText(view_.Text(LineEdit::ArtistSeparator)));
        if (dropped.Result == DroppedFile::Outcome::Refused) {
            view_.ShowError(dropped.Report);
        } else if (dropped.Result == DroppedFile::Outcome::List) {
            list = DecodeControlText(dropped.List, lineBreak_);
        } else {
            const CueTrackList& sheet = dropped.Sheet.List;
            view_.SetText(LineEdit::DiscTitle, DecodeControlText(sheet.Title, lineBreak_));
            view_.SetText(LineEdit::DiscArtist, DecodeControlText(sheet.Artist, lineBreak_));
            // Whole, as a converted result is: a long sheet loses no tracks.
            view_.ShowWhole(TextBox::List, DecodeControlText(sheet.List, lineBreak_), sheet.List.size());
            for (const std::u16string& notice : CueSheetNotices(sheet, view_.Text(LineEdit::ArtistSeparator))) {
                view_.ShowNotice(notice);
            }
        }
    });
    return list;
}

void MainFormHandlers::Quit() {
    view_.Close();
}

void MainFormHandlers::ShowAbout() {
    view_.ShowAbout();
}

void MainFormHandlers::Run(const std::function<void()>& command) {
    std::u16string report;
    try {
        command();
        return;
    } catch (const SaveError& error) {
        report = SaveErrorReport(error);
    } catch (const CdTextTooLarge& error) {
        report = ErrorReport(CdTextTooLargeText(error.Packs(), error.Tracks()));
    } catch (const std::exception& error) {
        report = WithFullStop(view_.SystemText(error.what()));
    }
    view_.ShowError(report);
}

}  // namespace velkaro
