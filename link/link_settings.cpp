/*
 * Fills TSettings from the header's defaults; the initializers follow its member order.
 */
#include "link/link_settings.h"

namespace velkaro {

TSettings DefaultSettings() {
    return TSettings{DefaultAnchorColor, DefaultAnchorColorHover, DefaultAnchorColorVisited,
                     DefaultUseAnchorHoverColor};
}

}  // namespace velkaro
