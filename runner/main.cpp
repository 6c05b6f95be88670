/*
 * Selects the media backend before QApplication is created, then runs Demarrage.
 */
#include "platform/media/lazy/lazy_media.h"
#include "runner/demarrage.h"

#include <QApplication>

int main(int argc, char** argv)
{
    SelectMediaBackend();
    QApplication app(argc, argv);
    return Demarrage(app);
}
