/*
 * Checks which folder RuntimeFolder picks: a private $XDG_RUNTIME_DIR, else one of its own under
 * the temporary folder, else one under the cache folder, else none. Each test sets the environment
 * and the state of these places on disk before calling it, and the answer must follow the values
 * of that moment.
 */
#include "platform/core/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/env_scope.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A temporary folder with the three places the rule looks at: $XDG_RUNTIME_DIR, the temporary folder
// and the home folder, none set up yet.
class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = folder_.str();
        fs::create_directories(root_ + "/tmp");
        fs::create_directories(root_ + "/home");
        // The real session's values must not leak in, so the variables with no test value are
        // unset rather than left alone.
        xdg_.emplace("XDG_RUNTIME_DIR", std::nullopt);
        tmpdir_.emplace("TMPDIR", root_ + "/tmp");
        home_.emplace("HOME", root_ + "/home");
        cache_.emplace("XDG_CACHE_HOME", std::nullopt);
    }

    std::string TmpFolder() const { return root_ + "/tmp/zov-" + std::to_string(::geteuid()); }
    // With XDG_CACHE_HOME unset, the cache folder is .cache in the home folder.
    std::string CacheFolder() const { return root_ + "/home/.cache/zov-runtime"; }

    // A folder someone else made first, open to all.
    static void Hijack(const std::string& path)
    {
        fs::create_directories(path);
        ::chmod(path.c_str(), 0777);
        // Only root can give a folder to another user. For anyone else the open mode alone has to
        // make the folder unacceptable.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        }
    }

    static unsigned Mode(const std::string& path)
    {
        struct stat st {};
        // lstat looks at the entry itself and does not follow a link. A missing entry gives 0.
        return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }

    TempFolder folder_;
    std::string root_;
    // Optional because their values need root_, which is only known in SetUp. Declared after
    // folder_, they are destroyed before it.
    std::optional<EnvScope> xdg_, tmpdir_, home_, cache_;
};

TEST_F(RuntimeFolderTest, APrivateXdgRuntimeFolderComesFirst)
{
    const std::string xdg = root_ + "/xdg";
    ASSERT_EQ(::mkdir(xdg.c_str(), 0700), 0);
    EnvScope set("XDG_RUNTIME_DIR", xdg);
    EXPECT_EQ(runtime_folder::RuntimeFolder(), xdg);
    EXPECT_FALSE(fs::exists(TmpFolder())) << "nothing is made when it is not needed";
}

TEST_F(RuntimeFolderTest, AnXdgFolderThatIsNotPrivateGivesWayToOneOfOurOwn)
{
    const std::string open = root_ + "/open";
    ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
    ::chmod(open.c_str(), 0755);
    // Readable by others, not absolute, and absent: each is refused for a different reason. The
    // first pass makes the fallback folder and the next ones find it again.
    for (const std::string& bad : {open, std::string("relative/xdg"), root_ + "/missing"}) {
        EnvScope set("XDG_RUNTIME_DIR", bad);
        EXPECT_EQ(runtime_folder::RuntimeFolder(), TmpFolder()) << bad;
    }
    EXPECT_EQ(Mode(TmpFolder()), 0700u);
    EXPECT_EQ(runtime_folder::RuntimeFolder(), TmpFolder()) << "the same folder next time";
}

TEST_F(RuntimeFolderTest, AHijackedTemporaryFolderIsPassedOverForTheCacheFolder)
{
    Hijack(TmpFolder());
    EXPECT_EQ(runtime_folder::RuntimeFolder(), CacheFolder());
    EXPECT_EQ(Mode(CacheFolder()), 0700u);

    // When set, this variable takes the place of .cache in the home folder.
    EnvScope cache("XDG_CACHE_HOME", root_ + "/cache");
    EXPECT_EQ(runtime_folder::RuntimeFolder(), root_ + "/cache/zov-runtime");
}

TEST_F(RuntimeFolderTest, ALinkInPlaceOfTheFolderIsRefused)
{
    const std::string target = root_ + "/elsewhere";
    // The target is private and our own, so the link itself is the only ground for refusal.
    ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
    ASSERT_EQ(::symlink(target.c_str(), TmpFolder().c_str()), 0);
    EXPECT_EQ(runtime_folder::RuntimeFolder(), CacheFolder());
}

TEST_F(RuntimeFolderTest, NoFolderWhenEveryPlaceIsTaken)
{
    Hijack(TmpFolder());
    Hijack(CacheFolder());
    EXPECT_EQ(runtime_folder::RuntimeFolder(), std::nullopt);

    // Without a home there is no cache path to build, and the result must be empty rather than a
    // path made from nothing.
    EnvScope noHome("HOME", std::nullopt);
    EXPECT_EQ(runtime_folder::RuntimeFolder(), std::nullopt);
}

}  // namespace
