/*
 * Checks the handling of DOS-style names on a file system where letter case matters and only a
 * slash separates folders. The first tests work on strings alone: splitting, joining, extensions
 * and wildcards. The DosNamesFolder tests then list, find and create entries in a temporary
 * folder.
 */
#include "platform/core/dosnames.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

TEST(DosNames, PathsSplitAtSlashOnly)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    // A backslash or a colon is an ordinary character in these paths, so a whole DOS path counts
    // as a file name. The folder keeps its final slash, and folder plus file always gives the path
    // back.
    const Case cases[] = {
        {"/home/eleve/q/TEST.ZOV", "/home/eleve/q/", "TEST.ZOV"},
        {"/q/maths:6e.ZOV", "/q/", "maths:6e.ZOV"},
        {"/q/a\\b.ZOV", "/q/", "a\\b.ZOV"},
        {"/d:1\\x/T.ZOV", "/d:1\\x/", "T.ZOV"},
        {"C:\\CLASSE\\TEST.ZOV", "", "C:\\CLASSE\\TEST.ZOV"},
        {"TEST.ZOV", "", "TEST.ZOV"},
        {"/", "/", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dosnames::PathFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(dosnames::PathFile(c.path), c.file) << c.path;
    }
}

TEST(DosNames, StoredNamesKeepTheOriginalSeparators)
{
    // Here the backslash, the colon and the slash all separate, and what follows the last of them
    // is kept. C: therefore leaves an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\ZOV\\SON.WAV", "SON.WAV"},
        {"A:DRAPEAU.BMP", "DRAPEAU.BMP"},
        {"img/x.bmp", "x.bmp"},
        {"..\\..\\X.BMP", "X.BMP"},
        {"X.BMP", "X.BMP"},
        {"C:", ""},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(dosnames::StoredName(in), out) << in;
}

TEST(DosNames, Join)
{
    EXPECT_EQ(dosnames::Join("/q", "A.REP"), "/q/A.REP");
    EXPECT_EQ(dosnames::Join("/q/", "A.REP"), "/q/A.REP");
    // A folder whose name ends in ':' or '\' still needs its '/'.
    EXPECT_EQ(dosnames::Join("/q/a:", "A.REP"), "/q/a:/A.REP");
    EXPECT_EQ(dosnames::Join("/q/a\\", "A.REP"), "/q/a\\/A.REP");
    // An empty folder adds no slash, which would otherwise turn a relative name into one at the
    // root.
    EXPECT_EQ(dosnames::Join("", "A.REP"), "A.REP");
}

TEST(DosNames, ZovExtension)
{
    // An extension already there in any letter case is kept as written. Any other is treated as
    // part of the name, so TEST.TXT gains a second one, and ZOV without a dot is no extension.
    const std::pair<const char*, const char*> cases[] = {
        {"TEST", "TEST.ZOV"},         {"TEST.zov", "TEST.zov"}, {"TEST.ZOV", "TEST.ZOV"},
        {"TEST.TXT", "TEST.TXT.ZOV"}, {"ZOV", "ZOV.ZOV"},       {"", ".ZOV"},
        {"/q/a.Zov", "/q/a.Zov"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(dosnames::AppendZovExtension(in), out) << in;
}

TEST(DosNames, Wildcards)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"ABCDEF??.REP", "ABCDEF1.REP", true},
        {"ABCDEF??.REP", "ABCDEF10.REP", true},
        {"ABCDEF??.REP", "ABCDEF.REP", true},
        {"ABCDEF??.REP", "abcdef1a.rep", true},
        {"ABCDEF??.REP", "ABCDEF100.REP", false},
        {"ABCDEF??.REP", "ABCDEF1.REPX", false},
        {"ABCDEF??.REP", "ABCDE1.REP", false},
        {"ABCDEF??.REP", "ABCDEF1", false},
        {"*.REP", "dupont1.rep", true},
        {"*.REP", ".REP", true},
        {"*.REP", "DUPONT1.ZOV", false},
        {"*.REP", "REP", false},
        {"*.*", "ANYTHING", true},
        {"*.*", "a.b", true},
        {"A?C.ZOV", "ABC.ZOV", true},
        {"A?C.ZOV", "AC.ZOV", false},
        {"TEST.ZOV", "test.zov", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dosnames::MatchesWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// Gives each test a folder of its own. tmp must stay declared before dir, because members are
// initialised in that order and dir refers to the path held by tmp.
class DosNamesFolder : public ::testing::Test {
protected:
    // The stream is a temporary, so the file is written and closed by the end of the statement. It
    // holds one byte, the size checked later.
    void touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
    TempFolder tmp;
    const fs::path& dir = tmp.path();
};

TEST_F(DosNamesFolder, ListMatchingFindsHiddenEntriesAndFoldersInDirectoryOrder)
{
    touch("DUPONT1.REP");
    touch(".CACHE.REP");
    touch("notes.txt");
    fs::create_directory(dir / "DOSSIER.REP");
    touch("martin2.rep");
    auto found = dosnames::ListMatching(dir.string(), "*.REP");

    std::vector<std::string> expected;
    // Nothing is created between the two readings, so the iterator gives the order to compare
    // with.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != "notes.txt") expected.push_back(e.path().filename().string());
    EXPECT_EQ(found, expected);  // the directory's own order, not sorted
    // Sorting allows a comparison with a fixed list, since directory order varies between file
    // systems.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{".CACHE.REP", "DOSSIER.REP", "DUPONT1.REP", "martin2.rep"}));
}

TEST_F(DosNamesFolder, MissingFolderListsNothing)
{
    // A folder that cannot be read gives an empty result, not an exception.
    EXPECT_TRUE(dosnames::ListMatching((dir / "absent").string(), "*.REP").empty());
    EXPECT_FALSE(dosnames::FindNoCase((dir / "absent").string(), "SON.WAV"));
}

TEST_F(DosNamesFolder, FindNoCase)
{
    touch("son.wav");
    // Two names that differ only in letter case: an exact match must win over whichever the
    // directory lists first.
    touch("IMAGE.BMP");
    touch("image.bmp");
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(dosnames::FindNoCase(dir.string(), "SON.WAV"), (dir / "son.wav").string());
    EXPECT_EQ(dosnames::FindNoCase(dir.string(), "image.bmp"), (dir / "image.bmp").string());
    EXPECT_EQ(dosnames::FindNoCase(dir.string(), "IMAGE.BMP"), (dir / "IMAGE.BMP").string());
    EXPECT_FALSE(dosnames::FindNoCase(dir.string(), "AUTRE.BMP"));
    // An empty name must not resolve to the folder itself.
    EXPECT_FALSE(dosnames::FindNoCase(dir.string(), ""));
}

TEST_F(DosNamesFolder, CreateExclusiveNeverReplacesAFile)
{
    const std::string path = (dir / "A1.REP").string();
    touch("A1.REP");
    EXPECT_EQ(dosnames::CreateExclusive(path), -1);
    // errno still tells why the call failed, so a caller can tell a taken name from another error.
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(fs::file_size(path), 1u);

    const std::string fresh = (dir / "A2.REP").string();
    // The descriptor is open for writing and belongs to the caller, who must close it.
    const int fd = dosnames::CreateExclusive(fresh);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "ab", 2), 2);
    ::close(fd);
    EXPECT_EQ(fs::file_size(fresh), 2u);
    // A missing parent folder is an error and is not created.
    EXPECT_EQ(dosnames::CreateExclusive((dir / "absent" / "A.REP").string()), -1);
}
