/*
 * Plays one local file through a QMediaPlayer and turns its asynchronous signals into blocking
 * calls: Open() and a waiting Play() each run a nested event loop that those signals end. Play()
 * does nothing until an Open() has succeeded. SetDisplay() belongs between the two, because Open()
 * takes the video output away.
 */
#include "platform/media/media.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <QWidget>

namespace {

// The longest an open may take before the file counts as unplayable.
constexpr int kOpenTimeoutMs = 10000;

// The statuses that end the wait in Open(), the failed one included; the caller tells success from
// failure afterwards.
bool settled(QMediaPlayer::MediaStatus s)
{
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia ||
           s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::EndOfMedia;
}

}  // namespace

// The backend is chosen here because the QMediaPlayer itself is made later, in ensurePlayer().
QtMediaPlayer::QtMediaPlayer() { SelectMediaBackend(); }

QtMediaPlayer::~QtMediaPlayer()
{
    // Playback ends while the audio output still exists: audio_ is declared after player_ and is
    // therefore destroyed before it.
    if (player_) player_->stop();
}

void QtMediaPlayer::ensurePlayer()
{
    if (player_) return;
    player_ = std::make_unique<QMediaPlayer>();
    audio_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(audio_.get());
}

void QtMediaPlayer::SetFileName(const std::string& path) { fileName_ = QString::fromStdString(path); }

bool QtMediaPlayer::Open()
{
    // Stops the previous file and clears open_, so that after any failure below Play() has nothing
    // to play.
    Close();
    const QFileInfo info(fileName_);
    if (fileName_.isEmpty() || !info.isFile() || !info.isReadable()) return false;
    ensurePlayer();
    player_->setVideoOutput(nullptr);

    bool failed = false;
    QEventLoop loop;
    auto status = QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&](auto s) {
        if (settled(s)) loop.quit();
    });
    auto error = QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, [&] {
        failed = true;
        loop.quit();
    });
    // The loop is the timer's context object, so a timeout still pending when Open() returns is
    // dropped and cannot touch the locals captured here.
    QTimer::singleShot(kOpenTimeoutMs, &loop, [&] {
        failed = true;
        loop.quit();
    });
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    // setSource() may already have settled or failed by now. A quit() on a loop that is not yet
    // running has no effect, so entering it then would wait for the timeout.
    if (!settled(player_->mediaStatus()) && !failed) loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(status);
    QObject::disconnect(error);

    if (failed || player_->mediaStatus() == QMediaPlayer::InvalidMedia ||
        player_->error() != QMediaPlayer::NoError) {
        player_->setSource(QUrl());
        return false;
    }
    open_ = true;
    return true;
}

void QtMediaPlayer::SetDisplay(QWidget* window, const QRect& rect)
{
    ensurePlayer();
    if (!window) {
        player_->setVideoOutput(nullptr);
        return;
    }
    // The widget is reused while the window stays the same. If the window has been deleted, its
    // child went with it, the QPointer reads null and a new one is made.
    if (!video_ || video_->parentWidget() != window) {
        video_ = new QVideoWidget(window);
        // The picture is stretched to the rectangle it is given, as the student sized the window.
        video_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    video_->setGeometry(rect);
    video_->show();
    player_->setVideoOutput(video_.data());
}

void QtMediaPlayer::Play()
{
    if (!open_) return;
    player_->setPosition(0);
    if (!wait_) {
        player_->play();
        return;
    }
    // The program does nothing else during the play: input waits until it has ended.
    QEventLoop loop;
    auto status = QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&](auto s) {
        if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) loop.quit();
    });
    auto error = QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    // Covers a stop that is not the end of the media, such as a Close() called from within the
    // loop.
    auto state = QObject::connect(player_.get(), &QMediaPlayer::playbackStateChanged, &loop, [&](auto s) {
        if (s == QMediaPlayer::StoppedState) loop.quit();
    });
    player_->play();
    // When play() has failed or finished at once, no further signal may come to end the loop, so
    // it is entered only while playing.
    if (player_->playbackState() == QMediaPlayer::PlayingState && player_->error() == QMediaPlayer::NoError)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(status);
    QObject::disconnect(error);
    QObject::disconnect(state);
}

void QtMediaPlayer::Close()
{
    if (!player_) return;
    if (open_) player_->stop();
    open_ = false;
}

bool QtMediaPlayer::HasVideo() const { return player_ && player_->hasVideo(); }

QVideoSink* QtMediaPlayer::VideoSink() const { return video_ ? video_->videoSink() : nullptr; }
