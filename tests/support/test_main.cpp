#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/media/imedia_player.h"

// Every test binary runs offscreen, with a private runtime folder of its own, so that
// instance locks and local servers never meet those of a real session. What Qt remembers for the user
// (the file dialog's history and settings) goes to folders of the binary's own, not to the home
// folder's; the cache folder stays the user's, since a fresh one would make GStreamer scan every plugin
// again in each binary that plays. No spooler answers: the
// print client is pointed at a socket that does not exist, so no test can reach the machine's
// scheduler or find its default printer.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    SelectMediaBackend();
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("CUPS_SERVER", QDir(runtime.path()).filePath("no-spooler/cups.sock").toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QTemporaryDir user;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const QString folder = QDir(user.path()).filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(folder);
        qputenv(name, folder.toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
