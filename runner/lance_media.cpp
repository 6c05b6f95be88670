/*
 * Plays one media file to its end, managing the hourglass, the toolbar and the video window around
 * it. Lance_Media resolves the name, opens the player, picks the video window by the last three
 * letters of the path, and closes the player after playback.
 */
#include "runner/lance_media.h"

#include <QFileInfo>

#include "platform/busy_cursor.h"
#include "platform/core/dosnames.h"
#include "platform/core/idialogs.h"
#include "platform/media/imedia_player.h"
#include "runner/uvisio.h"

namespace {

// Names in records come from case-insensitive disks: SON.WAV must find son.wav.
std::string Resout(const std::string& path)
{
    if (QFileInfo::exists(QString::fromStdString(path))) return path;
    // The exact path wins. When nothing matches, the path is returned unchanged and the failure is
    // left to Open.
    if (auto found = dosnames::FindNoCase(dosnames::PathFolder(path), dosnames::PathFile(path)))
        return *found;
    return path;
}

}  // namespace

std::string GenreMedia(const std::string& path)
{
    return path.size() <= 3 ? path : path.substr(path.size() - 3);
}

bool EstVideoFenetre(const std::string& path)
{
    // The comparison respects case: "film.AVI" uses the video window, "film.avi" does not.
    const std::string genre = GenreMedia(path);
    return genre == "AVI" || genre == "MOV";
}

void Lance_Media(const MediaContexte& ctx, const std::string& path)
{
    IMediaPlayer& player = *ctx.MediaPlayer1;
    player.SetFileName(Resout(path));
    curseur::Sablier();
    if (!player.Open()) {
        curseur::Defaut();
        ctx.Dialogs->Message("Erreur au lancement du média.");
        return;
    }
    // With waiting on, Play returns when the file ends, so the lines after it run once playback is
    // over.
    player.SetWait(true);
    if (ctx.RF_Outils) ctx.RF_Outils->hide();
    if (EstVideoFenetre(path) && ctx.Visio) {
        if (ctx.Visio->isHidden()) {
            ctx.Visio->show();
            ctx.Visio->raise();
        }
        player.SetDisplay(ctx.Visio, ctx.Visio->rect());
    }
    player.Play();
    if (ctx.RF_Outils) ctx.RF_Outils->show();
    curseur::Defaut();
    player.Close();
}
