/*
 * Starts the viewer or passes the command line to one already running. ViewerMain sets up the
 * window, its icon and its procedure in turn, then blocks in the message loop until the window
 * ends it.
 */
#include "viewer/viewer_main.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringDecoder>
#include <QThread>
#include <string>

#include "viewer/command_line.h"
#include "viewer/qt_device_context.h"
#include "viewer/viewer_icon.h"
#include "viewer/viewer_window.h"
#include "viewer/viewer_wnd_proc.h"

namespace viewer {
namespace {

constexpr int kHandOverTries = 40;
constexpr int kHandOverPauseMs = 50;

// A title comes from the command line: UTF-8 as Linux passes it, else code page 1252 bytes.
QString TitleText(const std::string& bytes)
{
    // Valid UTF-8 wins; a lone byte 0xE9 is an error there, so the title is read as code page 1252
    // instead.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return utf8.hasError() ? FromAnsi(bytes) : s;
}

}  // namespace

void HandOver(std::string_view cmdLine, IClassWindows& windows, const std::function<bool()>& previousRunning)
{
    // Longer command lines are cut to kMaxHandOver bytes.
    std::string copy(cmdLine.substr(0, kMaxHandOver));
    for (int i = 0; i < kHandOverTries; ++i) {
        if (windows.SendToClass(kViewerClass, WM_VIEWERCMD, VIEWERCMD_TAG, 0, copy) != SendResult::NoWindow)
            return;
        // Gives up at once when the other viewer has ended; otherwise the pauses add up to about
        // two seconds, 40 times 50 ms.
        if (!previousRunning()) return;
        QThread::msleep(kHandOverPauseMs);
    }
}

int ViewerMain(bool previousInstance, std::string_view cmdLine, IClassWindows& windows, IMemory& memory,
               const std::function<bool()>& previousRunning)
{
    if (previousInstance) {
        HandOver(cmdLine, windows, previousRunning);
        return 0;
    }
    if (BeginsWithClose(cmdLine)) return 0;
    ViewerCommandLine c = ParseCommandLine(cmdLine);
    if (c.endNow) return 0;

    QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    FramePoint origin = FrameOrigin(screen.width(), screen.height());
    ClassWindow window(kViewerClass, c.style, TitleText(c.title));
    window.setWindowIcon(ViewerIcon());
    Viewer viewer(window, windows, memory, c.TextFileName, c.FormatCodes);
    // Must come before Create, which sends WM_CREATE to this procedure.
    window.SetWindowProc([&viewer](UINT m, WPARAM w, LPARAM l) { return viewer.ViewerWndProc(m, w, l); });
    // False when the window was destroyed while it was being created.
    if (!window.Create(origin.x + c.Left, origin.y + c.Top, c.Width, c.Height)) return 0;
    window.show();
    window.raise();
    window.activateWindow();
    window.RunMessageLoop();
    return 0;
}

}  // namespace viewer
