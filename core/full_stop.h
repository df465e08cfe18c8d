#pragma once

#include "core/sjis.h"

namespace velkaro {

// The error report ends a text with a full stop when its last character sorts
// after "." in byte order: never after ".", a blank, "!" or ")", always after
// a double-byte character.
bool NeedsFullStop(const SjisString& text);

}  // namespace velkaro
