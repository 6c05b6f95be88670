/*
 * Checks the launching of a media file at two levels. The first tests run Lance_Media against a
 * player that records its calls, and look at their order, the tool window, the cursor and the
 * video window. The later ones use the real player on files made in a temporary folder, and
 * measure how long Play takes to show that it waits for the end.
 */
#include "platform/media/media.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QVideoFrame>
#include <QVideoSink>

#include "helpers.h"
#include "platform/media/lazy/lazy_media.h"
#include "runner/lance_media.h"
#include "runner/uvisio.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/fake_media_player.h"
#include "tests/support/fifo_guard.h"

using rdtest::EcritFichier;
using rdtest::WavBytes;

namespace {

// One launch context with its fake player, dialogs, tool window and video window. The context
// holds pointers to the other members, so a copied or moved Scene would still point into the old
// one.
struct Scene {
    Scene()
    {
        outils.resize(190, 38);
        // The tool window has to be visible at the start, or its hiding during the play and its
        // return afterwards could not be told apart.
        outils.show();
        // The player gets the tool window so that each recorded call can tell whether it was
        // visible at that moment.
        player.outils = &outils;
        ctx = {&player, &dialogs, &outils, &visio};
    }
    // Override cursors form a stack that belongs to the whole application; emptying it here keeps
    // a failed test from passing its cursor on to the next one.
    ~Scene()
    {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
    FakeMediaPlayer player;
    FakeDialogs dialogs;
    QWidget outils;
    int focus = 0;
    TVisio visio{[this] { ++focus; }};
    MediaContexte ctx;
};

// Finds the first recorded call of that name, or null when it was never made. The pointer leads
// into p.calls, so it must not be used after that list is cleared or has grown.
const FakeMediaPlayer::Call* Appel(const FakeMediaPlayer& p, const std::string& what)
{
    for (const auto& c : p.calls)
        if (c.what == what) return &c;
    return nullptr;
}

}  // namespace

TEST(LanceMedia, PlaysInOrderWithHourglassAndNoToolWindow)
{
    Scene s;
    Lance_Media(s.ctx, "/q/SON.WAV");
    // SetDisplay is absent because a WAV file has no use for the video window.
    EXPECT_EQ(s.player.names(),
              (std::vector<std::string>{"SetFileName", "Open", "SetWait", "Play", "Close"}));
    const auto* play = Appel(s.player, "Play");
    // The pointer is dereferenced just below, so a missing Play must end the test here.
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->hourglass);
    EXPECT_FALSE(play->outilsVisible);
    EXPECT_TRUE(Appel(s.player, "Open")->outilsVisible) << "the tool window goes only once the file is open";
    EXPECT_TRUE(s.outils.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the default cursor afterwards";
    EXPECT_TRUE(s.visio.isHidden());
    EXPECT_TRUE(s.dialogs.boxes.empty());
}

// With a pointing hand already on the cursor stack, undoing only the hourglass would bring the
// hand back. A null cursor shows that nothing at all is left on the stack.
TEST(LanceMedia, DefaultCursorEvenWhenAnotherWasSetBefore)
{
    Scene s;
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    Lance_Media(s.ctx, "/q/SON.WAV");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(LanceMedia, OnlyCapitalAviAndMovGoToTheVideoWindow)
{
    // The choice rests on the last three characters and their case: FILM.AVI goes to the video
    // window, FILM.Avi does not, and the bare name AVI does although it has no dot.
    const struct {
        const char* path;
        bool video;
    } cases[] = {
        {"/q/FILM.AVI", true},  {"/q/FILM.MOV", true},  {"/q/film.avi", false}, {"/q/FILM.Avi", false},
        {"/q/FILM.MMM", false}, {"/q/FILM.FLI", false}, {"/q/SON.MID", false},  {"/q/AVI", true},
    };
    for (const auto& c : cases) {
        // A new scene for each path, since a video window opened by one case stays open and would
        // spoil the next.
        Scene s;
        Lance_Media(s.ctx, c.path);
        const auto* display = Appel(s.player, "SetDisplay");
        EXPECT_EQ(display != nullptr, c.video) << c.path;
        EXPECT_EQ(s.visio.isVisible(), c.video) << c.path;
        if (display) {
            EXPECT_EQ(display->display, &s.visio);
            EXPECT_EQ(display->rect, QRect(QPoint(0, 0), s.visio.size()));
        }
        // The file is played in every case; only the place of display differs.
        EXPECT_EQ(s.player.played.size(), 1u) << c.path;
    }
}

TEST(LanceMedia, ReplayFillsTheEnlargedVideoWindow)
{
    Scene s;
    Lance_Media(s.ctx, "/q/FILM.AVI");
    s.visio.resize(320, 240);
    // Appel returns the first match, so without this the SetDisplay of the first launch, with the
    // old size, would be found.
    s.player.calls.clear();
    Lance_Media(s.ctx, "/q/FILM.AVI");
    ASSERT_NE(Appel(s.player, "SetDisplay"), nullptr);
    EXPECT_EQ(Appel(s.player, "SetDisplay")->rect, QRect(0, 0, 320, 240));
    EXPECT_TRUE(s.visio.isVisible()) << "the window stays after the video";
}

// After a failed Open nothing more is asked of the player, not even Close, and neither the
// hourglass nor the hidden tool window may remain.
TEST(LanceMedia, FailedOpenShowsTheMessageAndKeepsTheToolWindow)
{
    Scene s;
    s.player.openResult = false;
    Lance_Media(s.ctx, "/q/ABSENT.WAV");
    EXPECT_EQ(s.player.names(), (std::vector<std::string>{"SetFileName", "Open"}));
    ASSERT_EQ(s.dialogs.boxes.size(), 1u);
    EXPECT_EQ(s.dialogs.boxes[0].kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(s.dialogs.boxes[0].text, "Erreur au lancement du média.");
    EXPECT_TRUE(s.outils.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Every display and every click tries again and says so again.
    Lance_Media(s.ctx, "/q/ABSENT.WAV");
    // The count goes from 1 to 2: a failure is not remembered, and the message is not held back
    // the second time.
    EXPECT_EQ(s.dialogs.boxes.size(), 2u);
}

TEST(LanceMedia, FindsTheFileWithoutRegardToCase)
{
    QTemporaryDir dir;
    // Any content will do, as the fake player decodes nothing; only the name on disk matters.
    EcritFichier(dir.filePath("son.wav"), "x");
    Scene s;
    Lance_Media(s.ctx, (dir.path() + "/SON.WAV").toStdString());
    ASSERT_FALSE(s.player.calls.empty());
    // The player must receive the name as it is on disk, son.wav, and not the SON.WAV that was
    // asked for.
    EXPECT_EQ(s.player.calls[0].path, (dir.path() + "/son.wav").toStdString());
}

// A path shorter than three characters is its own kind, as MO shows, and the comparison for the
// video window respects case.
TEST(MediaKind, LastThreeCharactersExactly)
{
    EXPECT_EQ(GenreMedia("/a/b/FILM.AVI"), "AVI");
    EXPECT_EQ(GenreMedia("MO"), "MO");
    EXPECT_TRUE(EstVideoFenetre("X.MOV"));
    EXPECT_FALSE(EstVideoFenetre("X.mov"));
}

// The real player, over GStreamer with its fake audio sink.

TEST(QtMediaPlayerTest, WavPlaysToItsEnd)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath("SON.WAV");
    EcritFichier(wav, WavBytes(400));
    QtMediaPlayer p;
    p.SetFileName(wav.toStdString());
    ASSERT_TRUE(p.Open());
    EXPECT_FALSE(p.HasVideo());
    // Play is expected to block only because waiting was asked for first. The sound lasts 400 ms
    // and the limit is 350, which leaves 50 ms for rounding at the end.
    p.SetWait(true);
    QElapsedTimer t;
    t.start();
    p.Play();
    EXPECT_GE(t.elapsed(), 350) << "the play returns only at the end of the sound";
    p.Close();
    // A second play of the same player plays the whole file again.
    ASSERT_TRUE(p.Open());
    t.restart();
    p.Play();
    EXPECT_GE(t.elapsed(), 350);
    p.Close();
}

// The program's player comes from the module beside voltane, loaded at its first use.
TEST(QtMediaPlayerTest, TheModulesPlayerPlaysAndAMissingModulePlaysNothing)
{
    // The build folder comes from the environment; where the module was not built there, the test
    // is skipped and does not fail.
    const QString module = qEnvironmentVariable("ZOV_BINARY_DIR") + "/runner/libzov_media.so";
    if (!QFile::exists(module)) {
        GTEST_SKIP() << "no media module at " << module.toStdString();
    }
    QTemporaryDir dir;
    const QString wav = dir.filePath("SON.WAV");
    EcritFichier(wav, WavBytes(400));
    // The second name lies in the empty part of the temporary folder, so loading fails. The same
    // calls are then made on both players, and without a module they must simply do nothing.
    for (const QString& m : {module, dir.filePath("libabsent.so")}) {
        const bool present = m == module;
        LazyMediaPlayer p(m);
        p.SetFileName(wav.toStdString());
        EXPECT_EQ(p.Open(), present) << m.toStdString();
        p.SetWait(true);
        QElapsedTimer t;
        t.start();
        p.Play();
        if (present) {
            EXPECT_GE(t.elapsed(), 350) << "the play returns only at the end of the sound";
        }
        p.Close();
    }
}

TEST(QtMediaPlayerTest, UnplayableFilesFailToOpen)
{
    QTemporaryDir dir;
    EcritFichier(dir.filePath("BAD.WAV"), "this is no sound at all");
    // A named pipe is refused without being waited on.
    FifoGuard fifo(dir.filePath("TUBE.WAV").toStdString());
    // Four ways to fail: no file, bytes that are no sound, a folder, and a named pipe with no
    // sound in it.
    for (const QString& f :
         {dir.filePath("ABSENT.WAV"), dir.filePath("BAD.WAV"), dir.path(), dir.filePath("TUBE.WAV")}) {
        QtMediaPlayer p;
        p.SetFileName(f.toStdString());
        EXPECT_FALSE(p.Open()) << f.toStdString();
        // Waiting is switched on although nothing is open; a Play that waited for an end that
        // never comes would hang the test here.
        p.SetWait(true);
        p.Play();  // returns at once
        p.Close();
    }
    // Read after the loop, so it covers Open, Play and Close on the pipe.
    EXPECT_FALSE(fifo.Released());
}

// The whole path with the real player: the file is found under another case, the tool window is
// hidden during the sound, and it is back at the end.
TEST(QtMediaPlayerTest, LanceMediaPlaysARealWav)
{
    QTemporaryDir dir;
    EcritFichier(dir.filePath("son.wav"), WavBytes(300));
    QtMediaPlayer p;
    FakeDialogs dialogs;
    QWidget outils;
    outils.show();
    bool cacheePendant = false;
    QTimer espion;
    // The timer can fire during the sound only if Play keeps handling events while it waits. The
    // |= holds on to a single sighting of the hidden window, whatever the later ticks see.
    QObject::connect(&espion, &QTimer::timeout, [&] { cacheePendant |= outils.isHidden(); });
    espion.start(20);
    // A sound never goes to the video window, so the context may leave it null.
    MediaContexte ctx{&p, &dialogs, &outils, nullptr};
    QElapsedTimer t;
    t.start();
    Lance_Media(ctx, (dir.path() + "/SON.WAV").toStdString());
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(cacheePendant);
    EXPECT_TRUE(outils.isVisible());
}

// Every kind the page gives a media cursor to that the installed framework decodes.
TEST(QtMediaPlayerTest, MidiAndMovPlayToTheirEnd)
{
    QTemporaryDir dir;
    std::vector<QString> fichiers;
    rdtest::EcritFichier(dir.filePath("AIR.MID"), rdtest::MidiBytes(480));
    fichiers.push_back(dir.filePath("AIR.MID"));
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    // The MIDI file is tested in any case, the film only where ffmpeg is installed to make it.
    if (!ffmpeg.isEmpty()) {
        QProcess mk;
        mk.start(ffmpeg,
                 {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=80x60:rate=10:duration=0.5",
                  "-c:v", "mpeg4", dir.filePath("FILM.MOV")});
        ASSERT_TRUE(mk.waitForFinished(30000));
        fichiers.push_back(dir.filePath("FILM.MOV"));
    }
    for (const QString& f : fichiers) {
        QtMediaPlayer p;
        p.SetFileName(f.toStdString());
        ASSERT_TRUE(p.Open()) << f.toStdString();
        p.SetWait(true);
        QElapsedTimer t;
        t.start();
        p.Play();
        // The film lasts 500 ms, so 400 leaves some slack while still catching a Play that returns
        // early.
        EXPECT_GE(t.elapsed(), 400) << f.toStdString();
        p.Close();
    }
}

TEST(QtMediaPlayerTest, AviIsDrawnInTheVideoWindow)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) GTEST_SKIP() << "ffmpeg is needed to make the test video";
    QTemporaryDir dir;
    const QString avi = dir.filePath("FILM.AVI");
    QProcess mk;
    mk.start(ffmpeg, {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                      "testsrc=size=160x120:rate=10:duration=0.6", "-f", "lavfi", "-i", "sine=duration=0.6",
                      "-c:v", "mjpeg", "-c:a", "pcm_s16le", "-shortest", avi});
    ASSERT_TRUE(mk.waitForFinished(30000));
    // Without this check a film that could not be made would look like a failure of the player.
    ASSERT_EQ(mk.exitCode(), 0);

    QtMediaPlayer p;
    FakeDialogs dialogs;
    TVisio visio([] {});
    // There is no tool window here, so the launch must also work with a null one.
    MediaContexte ctx{&p, &dialogs, nullptr, &visio};
    // The frames arrive at the sink of the widget that the player puts in the video window.
    int frames = 0;
    QSize taille;
    // The widget and its sink have to exist before they can be watched, so the file is opened and
    // displayed once by hand, then closed. Counting frames from the launch below relies on the
    // player keeping that same sink.
    p.SetFileName(avi.toStdString());
    ASSERT_TRUE(p.Open());
    p.SetDisplay(&visio, visio.rect());
    QObject::connect(p.VideoSink(), &QVideoSink::videoFrameChanged, [&](const QVideoFrame& f) {
        // Empty frames are left out, so they neither count as a picture nor overwrite the last
        // size.
        if (f.isValid()) ++frames, taille = f.size();
    });
    p.Close();
    Lance_Media(ctx, avi.toStdString());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(visio.isVisible());
    ASSERT_NE(p.VideoWidget(), nullptr);
    EXPECT_EQ(p.VideoWidget()->parentWidget(), &visio);
    EXPECT_EQ(p.VideoWidget()->geometry(), visio.rect());
    EXPECT_EQ(p.VideoWidget()->aspectRatioMode(), Qt::IgnoreAspectRatio) << "the video fills the client area";
    EXPECT_GT(frames, 0);
    // The frames keep the size of the film; fitting them to the window is the work of the widget.
    EXPECT_EQ(taille, QSize(160, 120));
}
