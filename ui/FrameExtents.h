#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace velkaro {

// The frame the window manager will put around `window`, asked for before
// the window is first shown, so that its outer size can be right from the
// start. Empty where the system cannot tell in advance.
std::optional<QMargins> AskFrameExtents(QWidget& window);

}  // namespace velkaro
