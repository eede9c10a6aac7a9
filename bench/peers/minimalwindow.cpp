// minimal-window: the floor for start-up, a Qt Widgets program that shows one
// frameless 362 x 173 window centred on the screen, as plain as Qt allows.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    window.resize(362, 173);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.geometry();
        frame.moveCenter(screen->geometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return QApplication::exec();
}
