// The program's own start-up, ended as soon as the window is up: what
// tools/measure-startup times and weighs.
#include <QApplication>

#include "ui/Startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return velkaro::RunVelkaro(app, [] { QApplication::quit(); });
}
