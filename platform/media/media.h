#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QVideoWidget>
#include <memory>
#include <string>

class QWidget;
class QMediaPlayer;
class QAudioOutput;
class QVideoSink;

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

// IMediaPlayer over Qt Multimedia (GStreamer). The wait is a nested event loop that ends at the
// end of the media, when it turns out invalid, or on an error.
class QtMediaPlayer : public IMediaPlayer {
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;

    // Picks the GStreamer backend; must run before the first player is made (the ffmpeg one
    // crashes without an audio device).
    static void SelectBackend();

    void SetFileName(const std::string& path) override;
    bool Open() override;
    void SetWait(bool wait) override { wait_ = wait; }
    void SetDisplay(QWidget* window, const QRect& rect) override;
    void Play() override;
    void Close() override;

    // For tests and diagnostics: the open file has a picture; the sink that receives its frames.
    bool HasVideo() const;
    QVideoSink* VideoSink() const;
    QVideoWidget* VideoWidget() const { return video_.data(); }

private:
    void ensurePlayer();

    QString fileName_;
    bool wait_ = false;
    bool open_ = false;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> audio_;
    QPointer<QVideoWidget> video_;  // owned by its display window
};
