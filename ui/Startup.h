#pragma once

#include <functional>

class QApplication;

namespace velkaro {

// Names the application, creates the main window and the hidden About box,
// shows the main window and runs the message loop until it closes.
// `afterShow` runs once the window is up (start-up measurements use it).
int RunVelkaro(QApplication& app, const std::function<void()>& afterShow = {});

}  // namespace velkaro
