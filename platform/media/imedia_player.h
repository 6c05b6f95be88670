#pragma once

#include <QtGlobal>
#include <string>

class QRect;
class QWidget;

// The invisible media player of the page: one file at a time, opened, played to its end, closed.
// Only the open can fail; a play that fails once the file is open just returns.
class IMediaPlayer {
public:
    virtual ~IMediaPlayer() = default;
    // Path of the file the next Open() opens (UTF-8).
    virtual void SetFileName(const std::string& path) = 0;
    // Opens the file; false when it cannot be played at all (missing, unreadable, no decoder).
    virtual bool Open() = 0;
    // With wait on, the next Play() returns only when the media has ended.
    virtual void SetWait(bool wait) = 0;
    // The window a video is drawn in and the rectangle of its client area used; null: no window.
    virtual void SetDisplay(QWidget* window, const QRect& rect) = 0;
    // Plays from the beginning.
    virtual void Play() = 0;
    virtual void Close() = 0;
};

// Picks Qt Multimedia's GStreamer backend; must run before the first player is made (the ffmpeg one
// crashes without an audio device).
inline void SelectMediaBackend() { qputenv("QT_MEDIA_BACKEND", "gstreamer"); }
