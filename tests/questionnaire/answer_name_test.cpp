#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/core/ansi.h"
#include "questionnaire/core/answer_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zov_builder.h"

namespace fs = std::filesystem;

namespace {

}  // namespace

TEST(PrefixeReponses, FirstSixCharacters)
{
    EXPECT_EQ(PrefixeReponses("ABCDEFGH"), "ABCDEF");
    EXPECT_EQ(PrefixeReponses("ABCDEFIJ"), "ABCDEF");
    EXPECT_EQ(PrefixeReponses("ALI"), "ALI");
    EXPECT_EQ(PrefixeReponses(""), "");
    EXPECT_EQ(PrefixeReponses("\xC9lo\xEFse B"), "\xC9lo\xEFse");
    // The name must not lead the file out of the questionnaire's folder.
    EXPECT_EQ(PrefixeReponses("../../etc"), ".._.._");
}

TEST(PlusHautNumero, EntriesInDirectoryOrder)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        V entries;
        int highest;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"1, 2 and 10", {"ABCDEF1.REP", "ABCDEF10.REP", "ABCDEF2.REP"}, 10},
        {"a leading zero", {"ABCDEF05.REP"}, 5},
        {"99", {"ABCDEF99.REP", "ABCDEF7.REP"}, 99},
        {"a bare prefix stops the search", {"ABCDEF3.REP", "ABCDEF.REP", "ABCDEF9.REP"}, 3},
        {"a letter stops the search", {"ABCDEF4.REP", "ABCDEFX.REP", "ABCDEF9.REP"}, 4},
        {"a letter after a digit stops it", {"ABCDEF1A.REP", "ABCDEF9.REP"}, 0},
        {"the stop counts only where it is met", {"ABCDEF9.REP", "ABCDEF1A.REP", "ABCDEF12.REP"}, 9},
        {"letter case of the prefix differs", {"abcdef8.rep", "AbCdEf9.REP", "ABCDEF2.REP"}, 2},
        {"other names are passed over",
         {"ABCDE1.REP", "ABCDEF123.REP", "ABCDEF1.ZOV", "XYZ.REP", "ABCDEF6.REP"},
         6},
        {"a lower-case extension matches", {"ABCDEF3.rep"}, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(PlusHautNumero(c.entries, "ABCDEF"), c.highest) << c.name;
}

class EcritFichierReponsesTest : public ::testing::Test {
protected:
    void touch(const std::string& name, const std::string& content = "old")
    {
        zovtest::WriteBytes(dir / name, content);
    }
    std::optional<std::string> write(std::string_view eleve, const std::string& content = "new")
    {
        return EcritFichierReponses(dir.str(), PrefixeReponses(eleve), content).Chemin;
    }
    TempFolder dir;
};

TEST_F(EcritFichierReponsesTest, NumbersOneAboveTheHighest)
{
    auto path = write("ABCDEFGH", "contenu\r\n");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, dir / "ABCDEF1.REP");
    EXPECT_EQ(zovtest::ReadBytes(*path), "contenu\r\n");

    touch("ABCDEF2.REP");
    touch("ABCDEF10.REP");
    EXPECT_EQ(write("ABCDEFIJ"), dir / "ABCDEF11.REP");  // one series for both students
    EXPECT_EQ(write("ABCDEFGH"), dir / "ABCDEF12.REP");
}

TEST_F(EcritFichierReponsesTest, NeverReplacesAnExistingFile)
{
    // Fewer than six characters never compare equal, so the rule always names ALI1.REP.
    touch("ALI1.REP", "first");
    EXPECT_EQ(write("ALI"), dir / "ALI2.REP");
    EXPECT_EQ(zovtest::ReadBytes(dir / "ALI1.REP"), "first");

    // A number part that is not a number may end the search before the highest file.
    touch("ABCDEF.REP", "x");
    touch("ABCDEF1.REP", "one");
    touch("ABCDEF2.REP", "two");
    const auto path = write("ABCDEF");
    ASSERT_TRUE(path);
    EXPECT_TRUE(*path == dir / "ABCDEF1.REP" || *path == dir / "ABCDEF2.REP" || *path == dir / "ABCDEF3.REP")
        << *path;
    EXPECT_EQ(zovtest::ReadBytes(dir / "ABCDEF1.REP"), "one");
    EXPECT_EQ(zovtest::ReadBytes(dir / "ABCDEF2.REP"), "two");
    EXPECT_EQ(zovtest::ReadBytes(*path), "new");
}

TEST_F(EcritFichierReponsesTest, NinetyNineIsFollowedByAFreeHundred)
{
    touch("ABCDEF99.REP");
    EXPECT_EQ(write("ABCDEF"), dir / "ABCDEF100.REP");
    // ABCDEF100 has nine characters before the dot: the search does not see it, yet it is not replaced.
    EXPECT_EQ(write("ABCDEF"), dir / "ABCDEF101.REP");
    EXPECT_EQ(zovtest::ReadBytes(dir / "ABCDEF99.REP"), "old");
}

TEST_F(EcritFichierReponsesTest, NamesWithAccentsAreUtf8OnDisk)
{
    touch("\xC3\x89LO\xC3\x8FSE1.REP");  // ÉLOÏSE1.REP
    const auto path = write("\xC9LO\xCFSE M");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, dir / "\xC3\x89LO\xC3\x8FSE2.REP");
}

// The folder's search gives what the rule gives over its entries in directory order, read as code
// page 1252, whatever the raw names: other extensions, letter case, accents, characters that code page
// 1252 lacks (they read as '?', which a prefix may hold), bytes that are not UTF-8, a name that stops
// the search.
TEST_F(EcritFichierReponsesTest, FolderSearchIsTheRuleOverTheFolderInDirectoryOrder)
{
    for (const char* name :
         {"ABCDEF1.REP", "ABCDEF7.rep", "abcdef9.REP", "ABCDEF8.ZOV", "ABCDEF", "ABCDEF5.REP.bak",
          "AB\xE2\x98\x83" /* a snowman */ "DEF8.REP", "AB?DEF3.REP", "AB?DEF6.REP",
          "AB\xFF" /* not UTF-8 */ "DEF9.REP", "\xC3\x89LO\xC3\x8FSE2.REP", "\xC3\x89LO\xC3\x8FSE11.REP",
          "ZZZZZZ1.REP", "ZZZZZZ2X.REP", "ZZZZZZ9.REP", "ZZZZZZ3.REP"})
        touch(name);
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(dir.str()))
        entries.push_back(ansi::FromUtf8(e.path().filename().string()));
    for (const char* prefixe : {"ABCDEF", "abcdef", "AB?DEF", "\xC9LO\xCFSE", "ZZZZZZ", "ABC", ""}) {
        SCOPED_TRACE(prefixe);
        EXPECT_EQ(PlusHautNumeroDossier(dir.str(), prefixe), PlusHautNumero(entries, prefixe));
    }
    EXPECT_EQ(PlusHautNumeroDossier(dir.str(), "ABCDEF"), 7);
    EXPECT_EQ(PlusHautNumeroDossier(dir.str(), "AB?DEF"), 9);  // the byte 0xFF reads as '?'
    EXPECT_EQ(PlusHautNumeroDossier(dir.str(), "\xC9LO\xCFSE"), 11);
}

TEST_F(EcritFichierReponsesTest, FailureIsReported)
{
    EXPECT_FALSE(EcritFichierReponses(dir / "absent", "ABCDEF", "x").Chemin);
    touch("fichier");
    EXPECT_FALSE(EcritFichierReponses(dir / "fichier", "ABCDEF", "x").Chemin);
}

TEST_F(EcritFichierReponsesTest, AWriteThatFailsIsReportedAndKeepsWhatWasWritten)
{
    // A file size limit makes the write fail part way, as a full disk would.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const EcritureReponses ecriture = EcritFichierReponses(dir.str(), "ABCDEF", std::string(100, 'r'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ecriture.Chemin);
    EXPECT_EQ(ecriture.Ecrits, 10u);
    ASSERT_TRUE(fs::exists(dir / "ABCDEF1.REP"));
    EXPECT_EQ(zovtest::ReadBytes(dir / "ABCDEF1.REP"), std::string(10, 'r'));
}
