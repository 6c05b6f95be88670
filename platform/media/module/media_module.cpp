// The media player as a module of its own, loaded by LazyMediaPlayer when something is first played.
#include <QtGlobal>

#include "platform/media/media.h"

extern "C" Q_DECL_EXPORT IMediaPlayer* zov_create_media_player() { return new QtMediaPlayer; }
