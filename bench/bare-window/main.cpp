// The yardstick of the start-up benchmarks: the least a Qt Widgets program
// does to put a window of the start menu's size and title on the screen with
// one line of text in it (so that, like every real window, it starts the
// font system).

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Schriftliche Multiplikation"));
    window.setFixedSize(420, 447);
    auto *text = new QLabel(QStringLiteral("Schriftliche Multiplikation"), &window);
    text->move(20, 20);
    window.show();
    return app.exec();
}
