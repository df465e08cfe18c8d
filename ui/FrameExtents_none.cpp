#include "ui/FrameExtents.h"

namespace velkaro {

// Elsewhere the frame is known once the window is shown.
std::optional<QMargins> AskFrameExtents(QWidget& /*window*/) {
    return std::nullopt;
}

}  // namespace velkaro
