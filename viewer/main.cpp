#include <QApplication>
#include <string>

#include "platform/ipc/class_window.h"
#include "platform/ipc/instance.h"
#include "viewer/command_line.h"
#include "viewer/viewer_main.h"
#include "viewer/viewer_window.h"
#include "viewer/viewer_wnd_proc.h"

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
    QtInstance instance(QString::fromLatin1(viewer::kViewerClass));
    const InstanceClaim claim = instance.TryAcquire();
    auto previousRunning = [&instance] { return instance.HeldElsewhere(); };
    ipc::ClassWindows windows;
    viewer::HeapMemory memory;
    if (claim == InstanceClaim::Running) {
        QCoreApplication app(argc, argv);
        return viewer::ViewerMain(true, cmdLine, windows, memory, previousRunning);
    }
    // A start that is told to close needs no display at all; without a private folder no viewer can be
    // running either.
    if (viewer::BeginsWithClose(cmdLine) || viewer::ParseCommandLine(cmdLine).endNow) return 0;
    QApplication app(argc, argv);
    // A viewer its host could not reach would stay on top with no way to close it.
    if (claim == InstanceClaim::NoPrivateFolder) {
        viewer::PavoViewBox(NoPrivateFolderMessage());
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    return viewer::ViewerMain(false, cmdLine, windows, memory, previousRunning);
}
