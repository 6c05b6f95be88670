#include <gtest/gtest.h>
#include <malloc.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <sstream>

#include "runner/image/image_loader.h"
#include "runner/image/metafile.h"
#include "tests/runner/wmf_bytes.h"
#include "tests/support/fifo_guard.h"
#include "tests/support/zov_builder.h"

using namespace wmftest;

namespace {

std::string Plan() { return Metafichier(100, 50, 1440, RectangleRouge(100, 50)); }

std::string Modifie(std::string s, std::size_t at, std::uint32_t v, int octets)
{
    Ecrit(s, at, v, octets);
    return s;
}

// A 24-bit bitmap of `cote` x `cote` pixels.
std::string CarreBmp(int cote)
{
    QImage image(cote, cote, QImage::Format_RGB888);
    image.fill(Qt::blue);
    QByteArray octets;
    QBuffer buffer(&octets);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return octets.toStdString();
}

}  // namespace

TEST(MetafichierCoherent, HeadersThatDisagreeWithTheFileAreRefused)
{
    const std::string plan = Plan();
    const std::string sansAldus = plan.substr(22);
    const std::size_t mots = (plan.size() - 22) / 2;
    // The rectangle record is the largest: 7 words, at the third place.
    const std::size_t rectangle = kPremierEnregistrement + 2 * 7 + 2 * 4;
    const struct {
        const char* quoi;
        std::string octets;
        bool ok;
    } cases[] = {
        {"a placeable metafile", plan, true},
        {"a metafile without its placeable header", sansAldus, true},
        {"bytes after the last record", plan + std::string(10, '\0'), true},
        {"the end record missing but the size right",
         Modifie(plan.substr(0, plan.size() - 6), kTailleMots, std::uint32_t(mots - 3), 4), true},
        {"the first reproducer", MetafichierMenteur(), false},
        {"largest record larger than the file", Modifie(plan, kPlusGrand, 0x7575750a, 4), false},
        {"largest record smaller than a record", Modifie(plan, kPlusGrand, 6, 4), false},
        {"size larger than the file", Modifie(plan, kTailleMots, std::uint32_t(mots + 1), 4), false},
        {"size smaller than its header", Modifie(plan, kTailleMots, 8, 4), false},
        {"record running past the size", Modifie(plan, rectangle, 0x7000, 4), false},
        {"record of no words", Modifie(plan, rectangle, 0, 4), false},
        {"placeable checksum wrong", Modifie(plan, kSommeAldus, 0, 2), false},
        {"placeable header alone", plan.substr(0, 22), false},
        {"header cut short", plan.substr(0, 30), false},
        {"header size not nine words", Modifie(plan, 22 + 2, 10, 2), false},
        {"unknown version", Modifie(plan, 22 + 4, 0x200, 2), false},
        {"unknown kind", Modifie(plan, 22, 3, 2), false},
        {"nothing", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MetafichierCoherent(c.octets, 1000), c.ok) << c.quoi;
}

// The player decodes a bitmap from its header's size and palette, whatever the record holds.
TEST(MetafichierCoherent, BitmapsMustFitTheirRecordsAndTheBudget)
{
    const auto avec = [](std::vector<std::string> bitmaps) { return Metafichier(40, 30, 96, bitmaps); };
    const std::string dib = Dib(4, 4);
    const struct {
        const char* quoi;
        std::string octets;
        bool ok;
    } cases[] = {
        {"a small bitmap", avec({StretchDib(40, 30, dib)}), true},
        {"two bitmaps within the budget", avec({StretchDib(40, 30, dib), StretchDib(4, 4, Dib(10, 98))}),
         true},
        {"a blit with no bitmap", avec({Enregistrement(0x0940, {0x0020, 0x00CC, 0, 0, 0, 5, 5, 0, 0})}),
         true},
        {"bitmaps over the budget", avec({StretchDib(40, 30, dib), StretchDib(4, 4, Dib(10, 99))}), false},
        {"a bitmap claiming more pixels than the budget", avec({StretchDib(40, 30, Dib(30000, 30000))}),
         false},
        {"a top-down bitmap", avec({StretchDib(40, 30, Dib(4, -4))}), false},
        {"a palette larger than its record", avec({StretchDib(40, 30, Dib(4, 4, 0x4F199A00))}), false},
        {"no width", avec({StretchDib(40, 30, Dib(0, 4))}), false},
        {"the header cut short", avec({StretchDib(40, 30, dib.substr(0, 30))}), false},
        {"no bitmap at all", avec({StretchDib(40, 30, "")}), false},
        {"a pattern brush of a bitmap", avec({Suivi(Enregistrement(0x0142, {0, 0}), dib)}), true},
    };
    for (const auto& c : cases) EXPECT_EQ(MetafichierCoherent(c.octets, 1000), c.ok) << c.quoi;
}

// Whatever stands under a picture's name, the loader returns with the box's text naming the file.
TEST(ChargeImage, WhatIsNotAPictureFileIsReportedWithoutBlocking)
{
    QTemporaryDir dir;
    const auto chemin = [&](const char* nom) { return dir.filePath(nom).toStdString(); };
    FifoGuard tube(chemin("TUBE.BMP"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("DOSSIER.WMF"));
    zovtest::WriteBytes(chemin("MENTEUR.WMF"), MetafichierMenteur());
    zovtest::WriteBytes(chemin("ENORME.BMP"), std::string(kMaxOctetsImage + 1, 'B'));
    zovtest::WriteBytes(chemin("VIDE.ICO"), "");
    for (const char* nom :
         {"TUBE.BMP", "DOSSIER.WMF", "MENTEUR.WMF", "ENORME.BMP", "VIDE.ICO", "ABSENT.BMP"}) {
        std::string erreur;
        EXPECT_TRUE(ChargeImage(chemin(nom), 96, erreur).isNull()) << nom;
        EXPECT_NE(erreur.find(chemin(nom)), std::string::npos) << nom << ": " << erreur;
    }
    EXPECT_FALSE(tube.Released()) << "the loader waited on the named pipe";
}

namespace {

std::size_t KiloOctets(const char* champ)
{
    std::ifstream f("/proc/self/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind(champ, 0) == 0) return std::stoul(ligne.substr(std::strlen(champ)));
    return 0;
}

// In the death test's own process: the address space a load adds at its peak, beyond the image it
// returns, is at most 64 MB (the metafile player's canvas lives in a bounded child of its own). The exit
// status says whether it held and the picture loaded as expected.
[[noreturn]] void MesureLeChargement(const std::string& chemin, bool charge)
{
    // Every large block is mapped and unmapped on its own, so that none reuses what an earlier one left.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    ::malloc_trim(0);
    const std::size_t avant = KiloOctets("VmPeak:");
    std::string erreur;
    const QImage image = ChargeImage(chemin, 96, erreur);
    const std::size_t pic = KiloOctets("VmPeak:");
    const std::size_t decode = std::size_t(image.sizeInBytes()) / 1024;
    std::fprintf(stderr, "peak %zu kB over %zu kB, image %zu kB\n", pic - avant, avant, decode);
    std::_Exit(pic - avant <= decode + 64 * 1024 && image.isNull() != charge ? 0 : 1);
}

}  // namespace

TEST(ChargeImage, LoadingStaysWithinBoundedMemory)
{
    // Forked, so that the child starts with the peak at its current size.
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir dir;
    const struct {
        const char* nom;
        std::function<std::string()> octets;
        bool charge;
    } cases[] = {
        {"MENTEUR.WMF", MetafichierMenteur, false},
        {"GRAND.WMF", [] { return Metafichier(4096, 2048, 96, RectangleRouge(4096, 2048)); }, true},
        {"BITMAP.WMF", [] { return Metafichier(4096, 2048, 96, {StretchDib(4096, 2048, Dib(2048, 1024))}); },
         true},
        {"PALETTE.WMF", [] { return Metafichier(40, 30, 96, {StretchDib(40, 30, Dib(4, 4, 0x4F199A00))}); },
         false},
        {"HAUTENBAS.WMF", [] { return Metafichier(40, 30, 96, {StretchDib(40, 30, Dib(2308, -4))}); }, false},
        {"TROPGRAND.WMF", [] { return Metafichier(4096, 4096, 96, RectangleRouge(4096, 4096)); }, false},
        {"IMMENSE.WMF", [] { return Metafichier(30000, 30000, 1, RectangleRouge(30000, 30000)); }, false},
        {"GEANT.BMP", [] { return EnteteBmp(30000, 30000); }, false},
        {"LARGE.BMP", [] { return EnteteBmp(6000, 5000); }, false},
        {"CARRE.BMP", [] { return CarreBmp(2048); }, true},
    };
    for (const auto& c : cases) {
        const std::string chemin = dir.filePath(c.nom).toStdString();
        zovtest::WriteBytes(chemin, c.octets());
        EXPECT_EXIT(MesureLeChargement(chemin, c.charge), testing::ExitedWithCode(0), "peak") << c.nom;
    }
}

// A pen some 1800 pixels wide takes the player about a quarter of a second a line: four hundred lines
// would hold the page for minutes. The play is stopped and the picture refused.
TEST(ChargeImage, AMetafileThatPlaysForMinutesIsStoppedAndRefused)
{
    std::vector<std::string> records = {Enregistrement(0x02FA, {0, 27000, 0, 0, 0}),
                                        Enregistrement(0x012D, {0}), Enregistrement(0x0214, {2, 2})};
    for (int k = 0; k < 400; ++k)
        records.push_back(
            Enregistrement(0x0213, {std::uint16_t(k % 2 ? 2 : 28), std::uint16_t(k % 2 ? 2 : 38)}));
    QTemporaryDir dir;
    const std::string chemin = dir.filePath("LENT.WMF").toStdString();
    zovtest::WriteBytes(chemin, Metafichier(40, 30, 96, records).substr(22));
    std::string erreur;
    EXPECT_TRUE(ChargeImage(chemin, 96, erreur).isNull());
    EXPECT_NE(erreur.find("LENT.WMF"), std::string::npos) << erreur;
}
