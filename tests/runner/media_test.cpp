// The page with the real media playback: a short generated WAV really plays to its end.
#include "tests/runner/banc.h"

#include "platform/media.h"
#include "runner/lance_media.h"
#include "runner/uvisio.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// A mono 8 kHz 16-bit PCM WAV of silence.
std::string Wav(double secondes)
{
    const std::uint32_t donnees = static_cast<std::uint32_t>(secondes * 8000) * 2;
    std::string w;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        w.push_back(static_cast<char>(v & 0xFF));
        w.push_back(static_cast<char>(v >> 8));
    };
    w += "RIFF";
    u32(36 + donnees);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    w += "data";
    u32(donnees);
    w.append(donnees, '\0');
    return w;
}

}  // namespace

TEST(MediaReel, TheSoundPlaysToItsEndAtDisplayAndOnAClick)
{
    banc::Banc b;
    QtMediaPlayer lecteur;
    TVisio visio([&] { b.page->PrendFocus(); });
    const MediaContexte ctx{&lecteur, &b.dialogs, b.outils.get(), &visio};
    std::vector<qint64> durees;
    int outilsCachePendant = 0;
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

    zovtest::WriteBytes(b.chemin("son.wav"), Wav(0.4));
    zovtest::Question q;
    q.media = "SON.WAV";
    b.Demarre({q});
    QTest::mouseClick(b.page->L_Qst, Qt::LeftButton);

    ASSERT_EQ(durees.size(), 2u);
    for (qint64 d : durees)
        EXPECT_GE(d, 350) << "returns only once the sound has played";
    EXPECT_TRUE(b.dialogs.boxes.empty()) << b.dialogs.texts().front();
    EXPECT_GT(outilsCachePendant, 0) << "the tool window is hidden while the sound plays";
    EXPECT_TRUE(b.outils->isVisible());
    EXPECT_FALSE(visio.isVisible()) << "a sound has no video window";
}
