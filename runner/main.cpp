#include "platform/media/media.h"
#include "runner/demarrage.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QtMediaPlayer::SelectBackend();
    QApplication app(argc, argv);
    return Demarrage(app);
}
