#include "platform/core/read_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

TEST(ReadFile, OnlyARegularFileOpensAndReadsToItsEndOrTheLimit)
{
    const TempFolder tmp;
    const fs::path& dir = tmp.path();
    const std::string text(20000, 'x');  // more than one read's buffer
    std::ofstream(dir / "A.REP") << text;
    ASSERT_EQ(::mkfifo((dir / "FIFO.REP").c_str(), 0600), 0);
    fs::create_directory(dir / "DOSSIER.REP");

    // The FIFO is held open here, so that even a blocking open could not hang the test.
    const int peer = ::open((dir / "FIFO.REP").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(peer, 0);
    for (const char* name : {"FIFO.REP", "DOSSIER.REP", "ABSENT.REP"}) {
        EXPECT_EQ(read_file::OpenRegular((dir / name).string()), -1) << name;
        EXPECT_FALSE(read_file::ReadRegular((dir / name).string())) << name;
    }
    ::close(peer);

    struct Case {
        std::size_t limit;
        std::size_t read;
    };
    for (const Case c : {Case{SIZE_MAX, text.size()}, Case{8193, 8193}, Case{0, 0}}) {
        const int fd = read_file::OpenRegular((dir / "A.REP").string());
        ASSERT_GE(fd, 0);
        const auto bytes = read_file::ReadToEnd(fd, c.limit);
        ::close(fd);
        ASSERT_TRUE(bytes) << c.limit;
        EXPECT_EQ(*bytes, text.substr(0, c.read)) << c.limit;
    }
    EXPECT_EQ(read_file::ReadRegular((dir / "A.REP").string()), text);
    EXPECT_EQ(read_file::ReadRegular((dir / "A.REP").string(), 8193), text.substr(0, 8193));
    // A descriptor that cannot be read gives nothing, not an empty file.
    EXPECT_FALSE(read_file::ReadToEnd(-1));
    fs::remove_all(dir);
}
