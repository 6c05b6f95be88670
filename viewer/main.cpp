#include <QApplication>
#include <QLockFile>
#include <memory>
#include <string>

#include "viewer/v_classwin.h"
#include "viewer/v_cmdline.h"
#include "viewer/v_viewermain.h"
#include "viewer/v_wndproc.h"

// The command line is the arguments joined by single spaces, exactly as given: a host passes the whole
// line as one argument, or its words as separate ones (a title then keeps its double quotes).
static std::string CommandLine(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

int main(int argc, char** argv)
{
    const std::string cmdLine = CommandLine(argc, argv);
    QString folder = viewer::PrivateRuntimeFolder();
    std::unique_ptr<QLockFile> lock;
    bool previous = false;
    if (!folder.isEmpty()) {
        lock = std::make_unique<QLockFile>(folder + "/PAVOSCR.lock");
        previous = !lock->tryLock(0);
    }
    auto previousRunning = [&lock] {
        if (!lock->tryLock(0)) return true;
        lock->unlock();
        return false;
    };
    viewer::ClassWindows windows;
    viewer::HeapMemory memory;
    if (previous) {
        QCoreApplication app(argc, argv);
        return viewer::ViewerMain(true, cmdLine, windows, memory, previousRunning);
    }
    // A start that is told to close needs no display at all.
    if (viewer::BeginsWithClose(cmdLine) || viewer::ParseCommandLine(cmdLine).endNow) return 0;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return viewer::ViewerMain(false, cmdLine, windows, memory, previousRunning);
}
