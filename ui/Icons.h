#pragma once

#include <QIcon>

namespace velkaro {

enum class ButtonPicture { Convert, Save, Paste };

// A 16 x 16 button picture with its greyed image for the disabled state.
QIcon ButtonIcon(ButtonPicture picture);

// The 32 x 32 icon of the window and the task bar.
QIcon ProgramIcon();

}  // namespace velkaro
