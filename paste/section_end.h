#pragma once

#include <cstddef>

#include "paste/page_parts.h"

// A setlist without numbers in a news or radio article ("Scaletta:", then a
// song a line) ends where the article's next section starts: a heading that
// ends in a colon ("Próximas fechas:", then the tour's dates).
namespace velkaro::paste {

// The first line of `reading` after its list of plain lines, or
// `reading.End` where the list runs to the end.
std::size_t ListSectionEnd(const Reading& reading);

}  // namespace velkaro::paste
