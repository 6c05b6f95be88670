/*
 * Forwards the IMediaPlayer calls to a player that player() creates from the module at the first
 * of them, whichever it is. Later calls get the same object, or null again after a failed load;
 * with null the void calls do nothing and Open() returns false.
 */
#include "platform/media/lazy/lazy_media.h"

#include <QCoreApplication>
#include <QLibrary>

LazyMediaPlayer::LazyMediaPlayer(QString module) : module_(std::move(module)) {}

LazyMediaPlayer::~LazyMediaPlayer() = default;

QString LazyMediaPlayer::DefaultModule()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libzov_media.so");
}

IMediaPlayer* LazyMediaPlayer::player()
{
    if (!tried_) {
        // Set before the load is tried, so a missing module or symbol is looked for once and not
        // again on each later call.
        tried_ = true;
        // The module stays loaded for the life of the program: the player's objects come from it.
        QLibrary library(module_);
        using Create = IMediaPlayer* (*)();
        if (auto create = reinterpret_cast<Create>(library.resolve("zov_create_media_player")))
            player_.reset(create());
    }
    return player_.get();
}

void LazyMediaPlayer::SetFileName(const std::string& path)
{
    if (auto* p = player()) p->SetFileName(path);
}

bool LazyMediaPlayer::Open()
{
    auto* p = player();
    return p && p->Open();
}

void LazyMediaPlayer::SetWait(bool wait)
{
    if (auto* p = player()) p->SetWait(wait);
}

void LazyMediaPlayer::SetDisplay(QWidget* window, const QRect& rect)
{
    if (auto* p = player()) p->SetDisplay(window, rect);
}

void LazyMediaPlayer::Play()
{
    if (auto* p = player()) p->Play();
}

void LazyMediaPlayer::Close()
{
    if (auto* p = player()) p->Close();
}
