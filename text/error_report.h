#pragma once

#include <string>
#include <string_view>

#include "core/save_error.h"

// The error report as the windows show it and the command-line tool prints
// it: a failure text (code page 932 from the core, UTF-16 from a window), the
// path in place of its %s, and the full stop the report adds.
namespace velkaro {

// `text` ended with a full stop when NeedsFullStop asks for one, judged on
// the text as code page 932 writes it.
std::u16string WithFullStop(std::u16string_view text);

// The report of a failure text with `path` for its %s, in UTF-16 for the
// windows and in UTF-8 for the tool, which shows the path as it was typed.
std::u16string ErrorReport(std::string_view sjisText, std::u16string_view path = {});
std::string ErrorReportUtf8(std::string_view sjisText, std::string_view utf8Path = {});
// The same for a window's own text, which is UTF-16 already.
std::u16string ErrorReport(std::u16string_view text, std::u16string_view path = {});

// The report of a failed save, full stop included. The path is shown with the
// system's separators.
std::u16string SaveErrorReport(const SaveError& error);
// The same in UTF-8 for the tool, with the path as it was given.
std::string SaveErrorReportUtf8(const SaveError& error);

}  // namespace velkaro
