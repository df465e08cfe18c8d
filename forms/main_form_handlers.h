#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/cdtext_track_list.h"
#include "forms/main_form_view.h"

namespace velkaro {

// What the main window does, whichever toolkit draws it: each handler reads
// the controls through the view, calls the conversion core and puts the
// results back. Every failure that escapes a handler becomes the one error
// report, and the window carries on.
class MainFormHandlers {
public:
    // `lineBreak` is the view's own: "\n" for Qt's boxes, "\r\n" for Win32 edits.
    MainFormHandlers(MainFormView& view, std::u16string_view lineBreak);

    // Converts the list with the window's options into the result box, and
    // shows the list folded where the English block folded it.
    void Convert();
    // Replaces the list with the clipboard's text.
    void PasteList();
    // Tidies a list copied from a page or a player into one track per line,
    // as an edit the list box's undo takes back, and sets the separators
    // where the tracks' own texts hold the current ones.
    void TidyList();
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
    // converting it gives the same file again; a cue sheet becomes the list
    // and its disc title and artist fill their edits; the text of any other
    // file is returned, for the box to take as a paste; a file that cannot
    // be taken is reported.
    std::optional<std::u16string> TakeDroppedFile(const std::filesystem::path& path);
    // The open dialog, then what a drop of the chosen file does.
    std::optional<std::u16string> OpenFile();

    // LanguageRadioGroup's index: 0 for "英語", 1 for "日本語".
    int LanguageIndex() const;

private:
    void Run(const std::function<void()>& command);
    void Save();
    void TakeOpenedCdText(const CdTextTrackList& opened);

    MainFormView& view_;
    std::u16string lineBreak_;
    // The save dialog's path and filter entry, kept once the user has
    // confirmed them, also when the file could then not be written.
    SaveDialogStart saveStart_;
    // The file opened last, whose folder the open dialog starts in.
    std::filesystem::path openStart_;
};

}  // namespace velkaro
