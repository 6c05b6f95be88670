// The start-up benchmark's anchor: the least a Qt Widgets program does to show a 640 x 480 window.
// With the argument "text" it also shows one line of text, which is what first loads the fonts.
// It ends at its first paint through the same piece as the programs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    if (argc > 1 && QByteArray(argv[1]) == "text") new QLabel(QStringLiteral("Bonjour"), &window);
    window.show();
    return app.exec();
}
