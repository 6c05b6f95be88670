#pragma once

#include <QString>
#include <memory>

#include "platform/media/imedia_player.h"

// The page's media player, made on first use from the media module (libzov_media.so beside the
// program), so that a start-up does not load Qt Multimedia. Every call goes to that player; when the
// module cannot be loaded nothing plays and Open() fails, as for a file that cannot be played.
class LazyMediaPlayer : public IMediaPlayer {
public:
    explicit LazyMediaPlayer(QString module = DefaultModule());
    ~LazyMediaPlayer() override;

    // libzov_media.so in the program's folder.
    static QString DefaultModule();

    void SetFileName(const std::string& path) override;
    bool Open() override;
    void SetWait(bool wait) override;
    void SetDisplay(QWidget* window, const QRect& rect) override;
    void Play() override;
    void Close() override;

private:
    IMediaPlayer* player();

    QString module_;
    bool tried_ = false;
    std::unique_ptr<IMediaPlayer> player_;
};
