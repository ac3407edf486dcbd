// The yardstick of the benchmark: the least that a program on Qt Widgets can be.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel label("Hola");
    label.setGeometry(
        QRect(0, 0, 300, 200).translated(label.screen()->geometry().center() - QPoint(150, 100)));
    label.show();
    return QApplication::exec();
}
