#include "paste/dated_headers.h"

#include <cstdint>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Months as the pages of the languages the tidy reads write them in full.
const std::string_view kMonths[] = {
    // English
    "january",
    "february",
    "march",
    "april",
    "may",
    "june",
    "july",
    "august",
    "september",
    "october",
    "november",
    "december",
    // German (those that differ)
    "januar",
    "februar",
    Chars(u8"märz"),
    "mai",
    "juni",
    "juli",
    "oktober",
    "dezember",
    // French
    "janvier",
    Chars(u8"février"),
    "mars",
    "avril",
    "juin",
    "juillet",
    Chars(u8"août"),
    "septembre",
    "octobre",
    "novembre",
    Chars(u8"décembre"),
    // Spanish
    "enero",
    "febrero",
    "marzo",
    "abril",
    "mayo",
    "junio",
    "julio",
    "agosto",
    "septiembre",
    "octubre",
    "noviembre",
    "diciembre",
    // Italian
    "gennaio",
    "febbraio",
    "aprile",
    "maggio",
    "giugno",
    "luglio",
    "settembre",
    "ottobre",
    "dicembre",
    // Portuguese
    "janeiro",
    "fevereiro",
    Chars(u8"março"),
    "maio",
    "junho",
    "julho",
    "setembro",
    "outubro",
    "novembro",
    "dezembro",
    // Swedish (those that differ)
    "januari",
    "februari",
    "augusti",
};

// The highest number of a day in a month.
constexpr int kLastDay = 31;

// Whether a day's number ends just before `at` or starts at `at`, skipping
// blanks and the signs a day is written with ("31st ", "12. ", "12, ").
bool DayBefore(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end > 0 &&
           (IsBlankKey(static_cast<unsigned char>(text[end - 1])) || text[end - 1] == '.' || text[end - 1] == ','))
        --end;
    // "1st", "2nd", "3rd", "12th": the ordinal's letters.
    for (const std::string_view suffix : {"st", "nd", "rd", "th"}) {
        if (end > suffix.size() && MatchAt(text, end - suffix.size(), suffix) == end) {
            end -= suffix.size();
            break;
        }
    }
    std::size_t start = end;
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9' && end - start < 2) --start;
    if (start == end || (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')) return false;
    int day = 0;
    for (std::size_t i = start; i < end; ++i) day = day * 10 + (text[i] - '0');
    return day >= 1 && day <= kLastDay;
}

bool DayAfter(std::string_view text, std::size_t at) {
    at = SkipBlanks(text, at);
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - at < 3) ++end;
    if (end == at || end - at > 2) return false;
    if (end < text.size() && text[end] >= '0' && text[end] <= '9') return false;
    int day = 0;
    for (std::size_t i = at; i < end; ++i) day = day * 10 + (text[i] - '0');
    return day >= 1 && day <= kLastDay;
}

}  // namespace

bool NamesADay(std::string_view side) {
    // Each word start tries only the months that begin with its character.
    static const WordBuckets months(kMonths);
    for (std::size_t at = 0; at < side.size(); at += CharSize(side, at)) {
        if (at > 0 && !IsBlankKey(CharKey(side, LastCharStart(side.substr(0, at))))) continue;
        for (const std::uint16_t index : months.At(CharKey(side, at))) {
            const std::string_view month = kMonths[index];
            const std::size_t end = MatchWordAt(side, at, month);
            if (end == npos) continue;
            if (DayBefore(side, at) || DayAfter(side, end)) return true;
        }
    }
    return false;
}

}  // namespace velkaro::paste
