// The yardstick for start-up: the smallest Qt Widgets window with one text
// box, ended as soon as it is up.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QPlainTextEdit box;
    box.show();
    QTimer::singleShot(0, &box, [] { QApplication::quit(); });
    return app.exec();
}
