#include "core/full_stop.h"

namespace velkaro {

bool NeedsFullStop(const SjisString& text) {
    // Trail bytes are 0x40 or more, so the last byte alone decides.
    return !text.empty() && static_cast<unsigned char>(text.back()) > '.';
}

}  // namespace velkaro
