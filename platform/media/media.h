#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QVideoWidget>
#include <memory>
#include <string>

#include "platform/media/imedia_player.h"

class QWidget;
class QMediaPlayer;
class QAudioOutput;
class QVideoSink;

// IMediaPlayer over Qt Multimedia (GStreamer). The wait is a nested event loop that ends at the
// end of the media, when it turns out invalid, or on an error.
class QtMediaPlayer : public IMediaPlayer {
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;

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
