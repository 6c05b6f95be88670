#include "platform/instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

namespace {

// Sets an environment variable for one scope.
class EnvScope {
public:
    EnvScope(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvScope()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

}  // namespace

TEST(Instance, SecondCopyIsRefusedUntilTheFirstEnds)
{
    auto first = std::make_unique<QtInstance>("VOLTANE");
    ASSERT_TRUE(first->TryAcquire());
    EXPECT_TRUE(first->TryAcquire()) << "asking again keeps the claim";
    EXPECT_TRUE(QFileInfo(first->lockPath()).absolutePath() ==
                QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());

    QtInstance second("VOLTANE");
    EXPECT_FALSE(second.TryAcquire());
    QtInstance other("KORDALE");
    EXPECT_TRUE(other.TryAcquire()) << "another program has its own lock";

    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}

TEST(Instance, LockOfADeadProcessIsTakenOver)
{
    const QString path = QtInstance("DEADCOPY").lockPath();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(path);
        lock.tryLock(0);
        _exit(lock.isLocked() ? 0 : 1);  // leaves the lock file behind, as a killed copy would
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(path));

    QtInstance next("DEADCOPY");
    EXPECT_TRUE(next.TryAcquire());
}

TEST(Instance, ProgramNameCannotLeaveTheFolder)
{
    QtInstance odd("../../etc/x y");
    const QFileInfo info(odd.lockPath());
    EXPECT_EQ(info.absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
    EXPECT_TRUE(odd.TryAcquire());
}

TEST(Instance, RuntimeFolderWithoutXdgIsPrivate)
{
    QTemporaryDir tmp;
    EnvScope noXdg("XDG_RUNTIME_DIR", QByteArray());
    EnvScope tmpdir("TMPDIR", tmp.path().toLocal8Bit());

    const QString folder = instance::RuntimeFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QDir(tmp.path()).absolutePath());
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_EQ(instance::RuntimeFolder(), folder) << "the same folder next time";

    // A folder that others can open is refused.
    chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_TRUE(instance::RuntimeFolder().isEmpty());

    // So is a link put in its place.
    rmdir(QFile::encodeName(folder).constData());
    const QString target = tmp.path() + "/elsewhere";
    mkdir(QFile::encodeName(target).constData(), 0700);
    symlink(QFile::encodeName(target).constData(), QFile::encodeName(folder).constData());
    EXPECT_TRUE(instance::RuntimeFolder().isEmpty());
}
