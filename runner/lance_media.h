#pragma once

#include <string>

class IDialogs;
class IMediaPlayer;
class QWidget;
class TVisio;

// What the page's media playback works with. The forms it names are created after the page, so
// the page fills this in once they exist; a null window is simply not used.
struct MediaContexte {
    IMediaPlayer* MediaPlayer1 = nullptr;
    IDialogs* Dialogs = nullptr;
    QWidget* RF_Outils = nullptr;  // hidden while a file plays
    TVisio* Visio = nullptr;       // videos whose path ends in "AVI" or "MOV" are drawn in it
};

// Plays a media file from its beginning to its end and returns only then (or after the message
// "Erreur au lancement du média." when it cannot be opened). The hourglass is shown meanwhile.
// The file is found without regard to the letter case of its name.
void Lance_Media(const MediaContexte& ctx, const std::string& path);

// The kind of a path: its last three characters, exactly as written.
std::string GenreMedia(const std::string& path);
bool EstVideoFenetre(const std::string& path);
