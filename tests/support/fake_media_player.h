#pragma once

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/media/media.h"

// Records every call of the media player instead of playing; Open() answers `openResult`.
// Each call also notes what the program showed at that moment (tool window, hourglass).
class FakeMediaPlayer : public IMediaPlayer {
public:
    struct Call {
        std::string what;  // "SetFileName", "Open", "SetWait", "SetDisplay", "Play", "Close"
        std::string path;  // the file name set at the time
        QWidget* display = nullptr;
        QRect rect;
        bool hourglass = false;
        bool outilsVisible = false;
    };

    void SetFileName(const std::string& path) override { path_ = path, note("SetFileName"); }
    bool Open() override { return note("Open"), openResult; }
    void SetWait(bool) override { note("SetWait"); }
    void SetDisplay(QWidget* window, const QRect& rect) override
    {
        display_ = window, rect_ = rect;
        note("SetDisplay");
    }
    void Play() override
    {
        note("Play");
        played.push_back(path_);
    }
    void Close() override { note("Close"); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> n;
        for (const auto& c : calls) n.push_back(c.what);
        return n;
    }

    bool openResult = true;
    QPointer<QWidget> outils;  // the tool window to watch, if any
    std::vector<Call> calls;
    std::vector<std::string> played;  // paths of every Play()

private:
    void note(const char* what)
    {
        calls.push_back(
            {what, path_, display_, rect_,
             QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor,
             outils && outils->isVisible()});
    }
    std::string path_;
    QWidget* display_ = nullptr;
    QRect rect_;
};
