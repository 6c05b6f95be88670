// The start-up benchmark's anchor: the least a Qt Widgets program does to show a 640 x 480 window.
// It ends at its first paint through the same piece as the programs.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
