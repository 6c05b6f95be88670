#include "platform/media/lazy/lazy_media.h"
#include "runner/demarrage.h"

#include <QApplication>

int main(int argc, char** argv)
{
    LazyMediaPlayer::SelectBackend();
    QApplication app(argc, argv);
    return Demarrage(app);
}
