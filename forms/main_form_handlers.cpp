#include "forms/main_form_handlers.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "core/cdtext.h"
#include "core/cdtext_pack_file.h"
#include "core/converter.h"
#include "forms/capacity_notice.h"
#include "forms/control_text.h"
#include "paste/track_list_tidy.h"
#include "core/byte_limits.h"
#include "forms/dropped_file.h"
#include "forms/notice_text.h"
#include "forms/pack_file_notice.h"
#include "forms/save_filters.h"
#include "forms/track_list_swap.h"
#include "text/error_report.h"

namespace velkaro {

namespace {

// How many of the commands' list changes are kept for the undo: more than
// anyone takes back by hand.
constexpr std::size_t kKeptListChanges = 100;

// The most of a clipboard's text kept for the tidy, in UTF-16 units: a few
// pages' worth; a larger paste is no track list.
constexpr std::size_t kWholePasteUnitLimit = 1024 * 1024;

// The one call of the tidy, which reads the list as the user has it.
paste::TidiedPasteText Tidy(std::u16string_view list, std::u16string_view titleSeparator,
                            std::u16string_view artistSeparator, std::u16string_view lineBreak, bool allSet) {
    return paste::TidyPasteText(list, titleSeparator, artistSeparator, lineBreak, allSet);
}

std::size_t LineBreaks(std::string_view text) {
    std::size_t breaks = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++breaks;
    return breaks;
}

// Lines of a text, the last one counted also without its line break.
std::size_t LineCount(std::string_view text) {
    return LineBreaks(text) + (text.empty() || text.ends_with("\r\n") ? 0 : 1);
}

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
        if (const std::u16string notice = CapacityNotice(result.Lines); !notice.empty()) {
            view_.ShowNotice(notice);
        }
    });
}

void MainFormHandlers::PasteList() {
    Run([this] { TakeLongText(view_.ClipboardText(), kCutPasteNoticeText); });
}

void MainFormHandlers::TakeLongText(std::u16string text, std::u16string_view cutNotice) {
    if (text.size() > kWholePasteUnitLimit) {
        text.resize(kWholePasteUnitLimit);
        if (IsHighSurrogate(text.back())) text.pop_back();
    }
    const SjisString whole = EncodeControlText(text);
    const SjisString shown = whole.size() > kListByteLimit ? EncodeControlTextWithin(text, kListByteLimit) : whole;
    const bool cut = shown.size() < whole.size();
    ChangeList(shown, std::max(shown.size(), EncodeControlText(view_.Text(TextBox::List)).size()), true);
    // Kept for the tidy while the box shows what the paste put there.
    pasteShown_ = view_.Text(TextBox::List);
    wholePaste_ = WithLineBreaks(text, lineBreak_);
    if (cut) {
        // A line the box shows only in part counts as left out.
        const std::size_t leftLines = LineCount(whole) - LineBreaks(shown);
        view_.ShowNotice(FillIn(cutNotice, {Decimal(whole.size()), Decimal(kListByteLimit),
                                            Decimal(whole.size() - shown.size()), Decimal(leftLines)}));
    }
}

void MainFormHandlers::PasteIntoList() {
    if (view_.SelectsAll(TextBox::List)) {
        PasteList();
    } else {
        Run([this] { view_.PasteAtCaret(TextBox::List); });
    }
}

void MainFormHandlers::TidyList() {
    Run([this] {
        const std::u16string shown = view_.Text(TextBox::List);
        // The box still shows what the last paste put there: the tidy reads
        // the clipboard's own text, every character as the page had it and
        // all of a paste too long for the box.
        const bool pasted = wholePaste_ && shown == pasteShown_;
        const Separators separators = CurrentSeparators();
        if (madeList_ && madeList_->Shown == shown && madeList_->Quotations == separators) return;
        const paste::TidiedPasteText tidied = Tidy(pasted ? *wholePaste_ : shown, separators[0], separators[1],
                                                   lineBreak_, view_.Checked(Choice::AllTracksDiscArtist));
        // A list already in form stays untouched, and so does the undo.
        if (tidied.List == shown && separators[0] == tidied.TitleQuotation && separators[1] == tidied.ArtistQuotation) {
            return;
        }
        // Whole, as a converted result is: a tidied list longer than the
        // box allows loses no tracks, and the undo brings the paste back
        // whole, also one shown beyond the limit before. The separators
        // visibly, as Convert reads the list with them.
        ChangeShownList(tidied.List, std::max(EncodeControlText(tidied.List).size(), EncodeControlText(shown).size()),
                        false, Separators{tidied.TitleQuotation, tidied.ArtistQuotation});
        if (tidied.LinesLeftOut > 0) {
            view_.ShowNotice(FillIn(kTidyLeftOutNoticeText, {Decimal(tidied.LinesLeftOut), Decimal(tidied.TextLines)}));
        }
    });
}

void MainFormHandlers::SwapTitlesAndArtists() {
    Run([this] {
        const std::u16string shown = view_.Text(TextBox::List);
        const SjisString list = EncodeControlText(shown);
        Separators separators = CurrentSeparators();
        const SwappedList swapped =
            velkaro::SwapTitlesAndArtists(list, EncodeControlText(separators[0]), EncodeControlText(separators[1]));
        if (swapped.List == list) {
            return;
        }
        const std::u16string separator = DecodeControlText(swapped.ArtistQuotation, lineBreak_);
        // A tidied paste keeps the page's characters in the box: swapped as
        // shown where that converts the same, else as code page 932 has it.
        const std::u16string own = SwapShownTitlesAndArtists(WithLineBreaks(shown, lineBreak_), lineBreak_,
                                                             separators[0], separators[1], separator);
        separators[1] = separator;
        const std::size_t bytes = std::max(swapped.List.size(), list.size());
        if (EncodeControlText(own) == swapped.List) {
            ChangeShownList(own, bytes, false, separators);
        } else {
            ChangeList(swapped.List, bytes, false, separators);
        }
    });
}

void MainFormHandlers::UndoList() {
    Run([this] {
        const std::u16string before = view_.Text(TextBox::List);
        view_.Undo(TextBox::List);
        const std::u16string now = view_.Text(TextBox::List);
        // The undo took back one of the commands' changes, or brought it
        // back again (a Win32 edit's undo undoes itself): its separators
        // follow, where the user has not changed them since.
        for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
            const bool undone = change->After == before && change->Before == now;
            const bool redone = change->Before == before && change->After == now;
            if (!undone && !redone) continue;
            const Separators& from = undone ? change->SeparatorsAfter : change->SeparatorsBefore;
            const Separators& to = undone ? change->SeparatorsBefore : change->SeparatorsAfter;
            const Separators current = CurrentSeparators();
            for (std::size_t which = 0; which < 2; ++which) {
                if (current[which] == from[which] && from[which] != to[which]) SetSeparator(which, to[which]);
            }
            borrowed_ = undone ? change->BorrowedBefore : change->BorrowedAfter;
            break;
        }
    });
}

MainFormHandlers::Separators MainFormHandlers::CurrentSeparators() const {
    return {view_.Text(LineEdit::TitleSeparator), view_.Text(LineEdit::ArtistSeparator)};
}

MainFormHandlers::Separators MainFormHandlers::UsersSeparators() const {
    Separators separators = CurrentSeparators();
    for (std::size_t which = 0; which < 2; ++which) {
        if (borrowed_[which] && separators[which] == borrowed_[which]->Set) separators[which] = borrowed_[which]->Users;
    }
    return separators;
}

void MainFormHandlers::SetSeparator(std::size_t which, const std::u16string& text) {
    view_.SetText(which == 0 ? LineEdit::TitleSeparator : LineEdit::ArtistSeparator, text);
}

void MainFormHandlers::ChangeList(const SjisString& list, std::size_t bytes, bool newList,
                                  const std::optional<Separators>& separators) {
    ChangeShownList(DecodeControlText(list, lineBreak_), bytes, newList, separators);
}

void MainFormHandlers::ChangeShownList(std::u16string_view shown, std::size_t bytes, bool newList,
                                       const std::optional<Separators>& separators) {
    ListChange change;
    change.Before = view_.Text(TextBox::List);
    change.SeparatorsBefore = CurrentSeparators();
    change.BorrowedBefore = borrowed_;
    Separators target = change.SeparatorsBefore;
    // The user's own separators come back when the list they were set for goes.
    if (newList) {
        target = UsersSeparators();
        borrowed_ = {};
    }
    if (separators) {
        for (std::size_t which = 0; which < 2; ++which) {
            const std::u16string& wanted = (*separators)[which];
            if (wanted == target[which]) continue;
            const std::u16string users = borrowed_[which] ? borrowed_[which]->Users : target[which];
            if (wanted == users) {
                borrowed_[which].reset();
            } else {
                borrowed_[which] = Borrowed{users, wanted};
            }
            target[which] = wanted;
        }
    }
    // A separator the user typed since the command set it is the user's own.
    for (std::size_t which = 0; which < 2; ++which) {
        if (borrowed_[which] && borrowed_[which]->Set != target[which]) borrowed_[which].reset();
    }

    if (shown != change.Before) {
        view_.ReplaceAllUndoably(TextBox::List, shown, bytes);
    }
    for (std::size_t which = 0; which < 2; ++which) {
        if (target[which] != change.SeparatorsBefore[which]) SetSeparator(which, target[which]);
    }
    // A new list is no longer an earlier paste, nor what a file made.
    if (newList) {
        wholePaste_.reset();
        madeList_.reset();
    }
    change.After = view_.Text(TextBox::List);
    change.SeparatorsAfter = CurrentSeparators();
    change.BorrowedAfter = borrowed_;
    if (change.After != change.Before) {
        changes_.push_back(std::move(change));
        if (changes_.size() > kKeptListChanges) changes_.pop_front();
    }
}

void MainFormHandlers::NoticeCutText(TextBox box, std::size_t leftOutBytes) {
    if (leftOutBytes == 0 || box != TextBox::List) {
        return;
    }
    view_.ShowNotice(FillIn(kCutTextNoticeText, {u"入力欄", Decimal(kListByteLimit), Decimal(leftOutBytes)}));
}

void MainFormHandlers::NoticeCutText(LineEdit edit, std::size_t leftOutBytes) {
    if (leftOutBytes == 0 || (edit != LineEdit::DiscTitle && edit != LineEdit::DiscArtist)) {
        return;
    }
    view_.ShowNotice(FillIn(kCutTextNoticeText, {edit == LineEdit::DiscTitle ? u"CDのタイトル" : u"CDのアーティスト名",
                                                 Decimal(kDiscTextByteLimit), Decimal(leftOutBytes)}));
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

void MainFormHandlers::TakeDroppedFile(const std::filesystem::path& path) {
    Run([&] {
        // The sheet is written with the separators the new list will have.
        const Separators separators = UsersSeparators();
        const DroppedFile dropped =
            ReadDroppedFile(path, kListByteLimit, EncodeControlText(separators[0]), EncodeControlText(separators[1]));
        const std::size_t before = EncodeControlText(view_.Text(TextBox::List)).size();
        if (dropped.Result == DroppedFile::Outcome::Refused) {
            view_.ShowError(dropped.Report);
        } else if (dropped.Result == DroppedFile::Outcome::List) {
            // As a paste takes it: what fits the box, all of it for the tidy.
            TakeLongText(dropped.Text, kCutDroppedTextNoticeText);
        } else if (dropped.Result == DroppedFile::Outcome::CdText) {
            TakeOpenedCdText(dropped.Opened, before);
            for (const std::u16string& notice : OpenedCdTextNotices(dropped)) view_.ShowNotice(notice);
        } else {
            const CueTrackList& sheet = dropped.Sheet.List;
            view_.SetText(LineEdit::DiscTitle, DecodeControlText(sheet.Title, lineBreak_));
            view_.SetText(LineEdit::DiscArtist, DecodeControlText(sheet.Artist, lineBreak_));
            // Whole, as a converted result is: a long sheet loses no tracks.
            // The separators the sheet was written with, so that Convert
            // gives every track the sheet's own title and performer.
            ChangeList(sheet.List, std::max(sheet.List.size(), before), true,
                       Separators{separators[0], DecodeControlText(dropped.ArtistQuotation, lineBreak_)});
            madeList_ = MadeList{view_.Text(TextBox::List), CurrentSeparators()};
            for (const std::u16string& notice : CueSheetNotices(sheet, view_.Text(LineEdit::ArtistSeparator))) {
                view_.ShowNotice(notice);
            }
        }
    });
}

void MainFormHandlers::TakeOpenedCdText(const CdTextTrackList& opened, std::size_t before) {
    view_.SetText(LineEdit::DiscTitle, DecodeControlText(opened.Title, lineBreak_));
    view_.SetText(LineEdit::DiscArtist, DecodeControlText(opened.Artist, lineBreak_));
    view_.SetChecked(Choice::JapaneseBlock, opened.Japanese);
    // Every track has its own artist in the file: with the disc's for all,
    // converting would not give the file again.
    if (view_.Checked(Choice::AllTracksDiscArtist)) {
        view_.SetChecked(Choice::AllTracksDiscArtist, false);
        FollowAllTracksDiscArtist();
    }
    // Whole, as a converted result is: a long file loses no tracks. The
    // separators it is written with belong to this list, as a cue sheet's do.
    ChangeList(opened.List, std::max(opened.List.size(), before), true,
               Separators{DecodeControlText(opened.TitleQuotation, lineBreak_),
                          DecodeControlText(opened.ArtistQuotation, lineBreak_)});
    madeList_ = MadeList{view_.Text(TextBox::List), CurrentSeparators()};
}

void MainFormHandlers::OpenFile() {
    std::optional<std::filesystem::path> path;
    Run([&] { path = view_.ChooseOpenFile(openStart_); });
    if (!path) return;
    openStart_ = *path;
    TakeDroppedFile(*path);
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
