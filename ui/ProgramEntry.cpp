/*
 * Creates the QApplication, which must exist before any widget, and runs the program.
 */
#include <QApplication>

#include "ui/Startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return velkaro::RunVelkaro(app);
}
