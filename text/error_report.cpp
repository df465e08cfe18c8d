/*
 * Builds the sentence shown for a failure: the text is decoded, the path takes the place of its
 * %s, and only then is the full stop decided, so that the check sees the text with its path. The
 * save reports choose one of two failure texts and go through the same steps, in UTF-16 or in
 * UTF-8.
 */
#include "text/error_report.h"

#include <filesystem>

#include "core/full_stop.h"
#include "core/save_messages.h"
#include "text/codec.h"

namespace velkaro {
namespace {

template <class Char>
std::basic_string<Char> WithPath(std::basic_string<Char> text, std::basic_string_view<Char> path) {
    constexpr Char placeholder[] = {Char('%'), Char('s'), Char(0)};
    // Only the first %s is replaced, so a %s inside the path stays as it is. A text without one
    // drops the path.
    if (const std::size_t at = text.find(placeholder); at != std::basic_string<Char>::npos) text.replace(at, 2, path);
    return text;
}

std::string_view SaveErrorText(SaveFailure failure) {
    return failure == SaveFailure::CannotCreate ? kCannotCreateFileText : kStreamWriteErrorText;
}

}  // namespace

std::u16string WithFullStop(std::u16string_view text) {
    std::u16string shown(text);
    // A rich text box's line and paragraph separators end a line as LF does,
    // and a line break never takes a full stop.
    if (!shown.empty() && (shown.back() == u'\u2028' || shown.back() == u'\u2029')) return shown;
    // The encoded copy serves the check alone; the returned text keeps characters that code page
    // 932 lacks.
    if (NeedsFullStop(EncodeUtf16(shown).Text)) shown += u'.';
    return shown;
}

std::u16string ErrorReport(std::string_view sjisText, std::u16string_view path) {
    return WithFullStop(WithPath(DecodeToUtf16(sjisText), path));
}

std::u16string ErrorReport(std::u16string_view text, std::u16string_view path) {
    return WithFullStop(WithPath(std::u16string(text), path));
}

std::string ErrorReportUtf8(std::string_view sjisText, std::string_view utf8Path) {
    std::string text = WithPath(DecodeToUtf8(sjisText), utf8Path);
    if (NeedsFullStop(EncodeUtf8(text).Text)) text += '.';
    return text;
}

std::u16string SaveErrorReport(const SaveError& error) {
    // make_preferred rewrites a path in place, so it works on a local one and leaves the error
    // unchanged.
    std::filesystem::path path = error.Path();
    return ErrorReport(SaveErrorText(error.Failure()), path.make_preferred().u16string());
}

std::string SaveErrorReportUtf8(const SaveError& error) {
    const std::u8string path = error.Path().u8string();
    return ErrorReportUtf8(SaveErrorText(error.Failure()), std::string(path.begin(), path.end()));
}

}  // namespace velkaro
