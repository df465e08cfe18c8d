#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/cdtext_track_list.h"
#include "core/sjis.h"

#include "forms/main_form_view.h"

namespace velkaro {

// The notice of a paste longer than the list box holds: %1 the paste's bytes,
// %2 the box's limit, %3 the bytes and %4 the lines left out of the box.
inline constexpr std::u16string_view kCutPasteNoticeText =
    u"貼り付けたテキストは %1 バイトあり, 入力欄に入る %2 バイトを超えた %3 バイト (%4 行) は表示していません. "
    u"「リストを整える」は貼り付けたテキスト全体から曲を探します.";

// The same for a text file dropped on the list box or opened.
inline constexpr std::u16string_view kCutDroppedTextNoticeText =
    u"ファイルのテキストは %1 バイトあり, 入力欄に入る %2 バイトを超えた %3 バイト (%4 行) は表示していません. "
    u"「リストを整える」はファイルのテキスト全体から曲を探します.";

// The notice of a tidy that left out lines which could have been tracks
// (talk after a numbered list, a later disc): %1 those lines, %2 the lines
// of the paste that held text.
inline constexpr std::u16string_view kTidyLeftOutNoticeText =
    u"貼り付けたテキストの %2 行のうち, 曲と見なさなかった %1 行をリストから外しました.";

// The notice of a paste or drop into the disc title or artist, or into the
// middle of the list, cut at the control's limit: %1 the control's caption,
// %2 its limit, %3 the bytes left out.
inline constexpr std::u16string_view kCutTextNoticeText =
    u"%1に入るのは %2 バイトまでのため, 貼り付けたうちの %3 バイトは入っていません.";

// What the main window does, whichever toolkit draws it: each handler reads
// the controls through the view, calls the conversion core and puts the
// results back. Every failure that escapes a handler becomes the one error
// report, and the window carries on.
class MainFormHandlers {
public:
    // `lineBreak` is the view's own: "\n" for Qt's boxes, "\r\n" for Win32 edits.
    MainFormHandlers(MainFormView& view, std::u16string_view lineBreak);

    // Converts the list with the window's options into the result box, and
    // shows the list folded where the English block folded it. A result that
    // does not fit a disc is told in one notice.
    void Convert();
    // Replaces the list with the clipboard's text, as an edit the list box's
    // undo takes back. What the box cannot hold is told in a notice and kept
    // for the tidy.
    void PasteList();
    // The list box's own paste key (Ctrl+V): PasteList when it would
    // replace the whole list, else a paste at the caret.
    void PasteIntoList();
    // Tidies a list copied from a page or a player into one track per line,
    // as an edit the list box's undo takes back, and sets the separators
    // where the tracks' own texts hold the current ones. A paste cut at the
    // box's limit is tidied whole, while the box still shows it.
    void TidyList();
    // Swaps title and artist on every line of the list, undoably.
    void SwapTitlesAndArtists();
    // Takes back the list box's last change, and with a tidy, swap, paste or
    // drop the separators it set or put back.
    void UndoList();
    // Tells that a paste or drop into the disc title or artist lost
    // `leftOutBytes` bytes at the edit's limit; other edits say nothing.
    void NoticeCutText(LineEdit edit, std::size_t leftOutBytes);
    // The same for a paste at the caret of the list box.
    void NoticeCutText(TextBox box, std::size_t leftOutBytes);
    // Greys the artist separator while every track takes the disc's artist.
    void FollowAllTracksDiscArtist();
    // The save flow: refuses an empty result box, asks for the file, and
    // writes what the chosen filter entry of kSaveFilters names.
    void SaveResult();
    void Quit();
    void ShowAbout();
    // A file dropped on the list box, once the drop is over: a CD-TEXT file
    // this program saves (the text file or the pack file) becomes the list,
    // the disc title and artist, the separators and the block, so that
    // converting it gives the same file again; a cue sheet becomes the list,
    // with separators no text of it holds, and its disc title and artist
    // fill their edits; the text of any other file becomes the list as a
    // paste would; a file that cannot be taken is reported. Each is an edit
    // the list box's undo takes back.
    void TakeDroppedFile(const std::filesystem::path& path);
    // The open dialog, then what a drop of the chosen file does.
    void OpenFile();

    // LanguageRadioGroup's index: 0 for "英語", 1 for "日本語".
    int LanguageIndex() const;

private:
    // The two separator edits, title's first.
    using Separators = std::array<std::u16string, 2>;
    // A separator that a command set for its list, and what the user had
    // before: it goes back when that list is undone or replaced.
    struct Borrowed {
        std::u16string Users;
        std::u16string Set;
    };
    using BorrowedSeparators = std::array<std::optional<Borrowed>, 2>;
    // One change of the list box made by a command, as the box shows it.
    struct ListChange {
        std::u16string Before;
        std::u16string After;
        Separators SeparatorsBefore;
        Separators SeparatorsAfter;
        BorrowedSeparators BorrowedBefore;
        BorrowedSeparators BorrowedAfter;
    };

    void Run(const std::function<void()>& command);
    void Save();
    Separators CurrentSeparators() const;
    // The separators with those a command set for the list put back.
    Separators UsersSeparators() const;
    void SetSeparator(std::size_t which, const std::u16string& text);
    // Replaces the list undoably, allowing `bytes` bytes; a new list gives
    // back the separators borrowed for the one it replaces, while a list
    // made from the old one (tidy, swap) keeps them and may set its own.
    void ChangeList(const SjisString& list, std::size_t bytes, bool newList,
                    const std::optional<Separators>& separators = std::nullopt);
    // The same for a list as the box shows it, which may hold characters
    // code page 932 lacks (a tidied paste keeps the page's own).
    void ChangeShownList(std::u16string_view shown, std::size_t bytes, bool newList,
                         const std::optional<Separators>& separators = std::nullopt);
    // Puts a pasted or dropped text in the list box, as much as it holds,
    // keeps all of it for the tidy, and tells with `cutNotice` what the box
    // does not show.
    void TakeLongText(std::u16string text, std::u16string_view cutNotice);
    // `before`: the bytes the list box held, which its undo brings back.
    void TakeOpenedCdText(const CdTextTrackList& opened, std::size_t before);

    MainFormView& view_;
    std::u16string lineBreak_;
    // The save dialog's path and filter entry, kept once the user has
    // confirmed them, also when the file could then not be written.
    SaveDialogStart saveStart_;
    BorrowedSeparators borrowed_;
    // The commands' changes, latest last, for the undo to find its own.
    std::deque<ListChange> changes_;
    // The clipboard's text of the last paste or the dropped file's, as it
    // was (with the box's line breaks), and the box's text after it: the
    // tidy reads the former while the box still shows the latter.
    std::optional<std::u16string> wholePaste_;
    std::u16string pasteShown_;
    // The list a dropped cue sheet or saved file made, with its separators,
    // while the box shows it: each text is where the file puts it, so the
    // tidy leaves it as it is.
    struct MadeList {
        std::u16string Shown;
        Separators Quotations;
    };
    std::optional<MadeList> madeList_;
    // The file opened last, whose folder the open dialog starts in.
    std::filesystem::path openStart_;
};

}  // namespace velkaro
