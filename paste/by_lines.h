#pragma once

#include <vector>

#include "paste/page_parts.h"

// A mix of many performers written "Title by Artist" on each line. Alone, a
// "by NAME" after a title stays in it ("Song by Moonlight"); on nearly every
// line of a page, each once, with names that differ, it names the performer.
namespace velkaro::paste {

// Splits such lines at their " by ", the title before it and the performer after.
void SplitByLines(std::vector<Parts>& all);

}  // namespace velkaro::paste
