// The window's tidy (Ctrl+T) on the list a dropped cue sheet made, through
// the handlers with a view that only holds texts: one track whose title is
// the size given, and a sheet of many ordinary tracks, each at one size and
// at twice that, so that a time that doubles with the size shows it linear.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "forms/main_form_handlers.h"
#include "forms/main_form_layout.h"

namespace velkaro {
namespace {

constexpr std::size_t kKB = 1024;

// The window as the handlers see it, keeping only its texts and choices.
class TextView : public MainFormView {
public:
    TextView() {
        for (const ControlDesign& control : MainFormControls()) edits_[std::string(control.Name)] = control.Text;
    }
    std::u16string Text(TextBox box) const override { return boxes_[static_cast<int>(box)]; }
    void ShowWhole(TextBox box, std::u16string_view text, std::size_t) override {
        boxes_[static_cast<int>(box)] = text;
    }
    void ReplaceLine(TextBox, std::size_t, std::u16string_view) override {}
    void Undo(TextBox) override {}
    bool SelectsAll(TextBox) const override { return true; }
    void PasteAtCaret(TextBox) override {}
    void ReplaceAllUndoably(TextBox box, std::u16string_view text, std::size_t) override {
        boxes_[static_cast<int>(box)] = text;
    }
    std::u16string Text(LineEdit edit) const override { return edits_.at(Name(edit)); }
    void SetText(LineEdit edit, std::u16string_view text) override { edits_[Name(edit)] = text; }
    void SetEnabled(LineEdit, bool) override {}
    bool Checked(Choice) const override { return false; }
    void SetChecked(Choice, bool) override {}
    std::u16string ClipboardText() const override { return {}; }
    std::optional<ChosenFile> ChooseSaveFile(const SaveDialogStart&) override { return std::nullopt; }
    std::optional<std::filesystem::path> ChooseOpenFile(const std::filesystem::path&) override { return std::nullopt; }
    void ShowNotice(std::u16string_view) override {}
    void ShowError(std::u16string_view) override {}
    std::u16string SystemText(const char* text) const override {
        return std::u16string(text, text + std::char_traits<char>::length(text));
    }
    void Close() override {}
    void ShowAbout() override {}

private:
    static std::string Name(LineEdit edit) {
        switch (edit) {
        case LineEdit::DiscTitle:
            return "TitleEdit";
        case LineEdit::DiscArtist:
            return "ArtistEdit";
        case LineEdit::TitleSeparator:
            return "TitleQuotationEdit";
        case LineEdit::ArtistSeparator:
            break;
        }
        return "ArtistQuotationEdit";
    }

    std::array<std::u16string, 2> boxes_;
    std::map<std::string, std::u16string> edits_;
};

// A sheet as a ripper writes it, in the benchmark's own folder.
std::filesystem::path WriteSheet(const std::string& name, const std::string& tracks) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("velkaro-forms-bench-" + std::to_string(getpid()) + "-" + name);
    std::ofstream(path, std::ios::binary) << "PERFORMER \"Nova\"\r\nTITLE \"Live\"\r\nFILE \"live.wav\" WAVE\r\n"
                                          << tracks;
    return path;
}

std::string Track(std::size_t number, const std::string& title) {
    return "  TRACK " + std::to_string(number) + " AUDIO\r\n    TITLE \"" + title +
           "\"\r\n    PERFORMER \"Nova\"\r\n    INDEX 01 00:00:00\r\n";
}

// The list's characters after the drop and after the tidy are shown beside
// the time, to see that the tidy had the whole title to read.
// With `edited`, a line the user typed after the drop, so that the tidy
// reads the whole list again.
void TidyTheDroppedSheet(benchmark::State& state, const std::filesystem::path& sheet, bool edited = false) {
    for (auto _ : state) {
        state.PauseTiming();
        TextView view;
        MainFormHandlers form(view, u"\n");
        form.TakeDroppedFile(sheet);
        if (edited) view.ShowWhole(TextBox::List, view.Text(TextBox::List) + u"4. Coda / Nova\n", 0);
        state.counters["dropped"] = static_cast<double>(view.Text(TextBox::List).size());
        state.ResumeTiming();
        form.TidyList();
        state.counters["tidied"] = static_cast<double>(view.Text(TextBox::List).size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(sheet)));
    std::filesystem::remove(sheet);
}

// One title of words with a "/" among them, the shape that once froze the window.
void BM_TidyDroppedSheetWithOneLongTitle(benchmark::State& state) {
    std::string title;
    while (title.size() < static_cast<std::size_t>(state.range(0)) * kKB) title += "Word - Word / Word ";
    TidyTheDroppedSheet(state, WriteSheet("long.cue", Track(1, title)));
}

void BM_TidyEditedDroppedSheetWithOneLongTitle(benchmark::State& state) {
    std::string title;
    while (title.size() < static_cast<std::size_t>(state.range(0)) * kKB) title += "Word - Word / Word ";
    TidyTheDroppedSheet(state, WriteSheet("edited.cue", Track(1, title)), true);
}

// A sheet of the 99 tracks a disc holds, each title with a "/".
void BM_TidyDroppedSheetOfWholeDisc(benchmark::State& state) {
    std::string tracks;
    for (std::size_t track = 1; track <= 99; ++track) tracks += Track(track, "Song " + std::to_string(track) + " 24/7");
    TidyTheDroppedSheet(state, WriteSheet("disc.cue", tracks));
}

BENCHMARK(BM_TidyDroppedSheetWithOneLongTitle)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TidyEditedDroppedSheetWithOneLongTitle)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TidyDroppedSheetOfWholeDisc)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro

BENCHMARK_MAIN();
