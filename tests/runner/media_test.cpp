// The page with the real media playback: a short generated WAV really plays to its end.
#include "tests/runner/runner_fixture.h"
#include "tests/support/media_bytes.h"

#include "platform/media/media.h"
#include "runner/lance_media.h"
#include "runner/uvisio.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTest>

#include <cstring>

// Lance_Media must block until the sound ends, so each call is timed from inside the link.
TEST(MediaReel, TheSoundPlaysToItsEndAtDisplayAndOnAClick)
{
    banc::Banc b;
    QtMediaPlayer lecteur;
    TVisio visio([&] { b.page->PrendFocus(); });
    const MediaContexte ctx{&lecteur, &b.dialogs, b.outils.get(), &visio};
    std::vector<qint64> durees;
    int outilsCachePendant = 0;
    // The probe can tick during playback only if Lance_Media keeps the event loop running while it
    // waits.
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] { outilsCachePendant += b.outils->isHidden() ? 1 : 0; });
    sonde.start(20);
    TF_MAIN::Liens l;
    l.RF_Outils = b.outils.get();
    l.Lance_Media = [&](const std::string& chemin) {
        QElapsedTimer t;
        t.start();
        Lance_Media(ctx, chemin);
        durees.push_back(t.elapsed());
    };
    b.page->Relie(l);

    zovtest::WriteBytes(b.chemin("son.wav"), mediatest::WavBytes(400));
    zovtest::Question q;
    // The file on disk is son.wav, so the name has to be matched without regard to case.
    q.media = "SON.WAV";
    b.Demarre({q});
    QTest::mouseClick(b.page->L_Qst, Qt::LeftButton);

    // One call comes from displaying the question, the other from the click on L_Qst.
    ASSERT_EQ(durees.size(), 2u);
    for (qint64 d : durees) EXPECT_GE(d, 350) << "returns only once the sound has played";
    // The message is built only on failure, so front() is not reached with an empty list.
    EXPECT_TRUE(b.dialogs.boxes.empty()) << b.dialogs.texts().front();
    EXPECT_GT(outilsCachePendant, 0) << "the tool window is hidden while the sound plays";
    EXPECT_TRUE(b.outils->isVisible());
    EXPECT_FALSE(visio.isVisible()) << "a sound has no video window";
}
