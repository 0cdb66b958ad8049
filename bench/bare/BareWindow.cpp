// The yardstick of the start-up and memory benchmarks: a bare Qt program with one black, borderless
// window over the screen, as the game's first, and three 10 ms timers that do nothing.
#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <array>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setAutoFillBackground(true);
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->geometry());
    window.showMaximized();
    std::array<QTimer, 3> timers;
    for (QTimer& timer : timers)
        timer.start(10);
    return QApplication::exec();
}
