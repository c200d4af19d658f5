// The floor for bench/startup.sh: the least a Qt Widgets window of the calculator's size
// costs, a bare 839 × 590 window holding one label, in Qt's default style and font.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(839, 590);
    QLabel label(QStringLiteral("Гекалка"), &window);
    label.move(16, 16);
    window.show();
    return app.exec();
}
