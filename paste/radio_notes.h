#pragma once

#include <vector>

#include "paste/page_parts.h"

// A Polish or Czech radio page's playlist: "Title – Performer, muz. A, sł. B,
// CD Album Name". The writers and the record after the performer are the
// page's notes; the side they follow is the performer.
namespace velkaro::paste {

// Where lines of the page run such notes on after a dash, reads every such
// line as title and performer, the notes left out.
void SplitNotedRadioLines(std::vector<Parts>& all);

}  // namespace velkaro::paste
