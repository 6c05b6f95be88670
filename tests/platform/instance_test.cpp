/*
 * Checks that one copy of a program at a time holds its lock, and what the user is told otherwise.
 * QtInstance derives a lock path from the program name inside a private runtime folder, and
 * TryAcquire claims it until the object is destroyed. ClaimOrRefuse turns the outcome into either
 * nothing, meaning carry on, or an exit code after a dialog.
 */
#include "platform/ipc/instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include "tests/support/env_scope.h"
#include "tests/support/fake_dialogs.h"

TEST(Instance, SecondCopyIsRefusedUntilTheFirstEnds)
{
    // Held by pointer so that the claim can be ended in the middle of the test.
    auto first = std::make_unique<QtInstance>("VOLTANE");
    ASSERT_EQ(first->TryAcquire(), InstanceClaim::Ours);
    EXPECT_EQ(first->TryAcquire(), InstanceClaim::Ours) << "asking again keeps the claim";
    EXPECT_TRUE(QFileInfo(first->lockPath()).absolutePath() ==
                QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());

    QtInstance second("VOLTANE");
    EXPECT_EQ(second.TryAcquire(), InstanceClaim::Running);
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_FALSE(first->HeldElsewhere()) << "the holder itself";
    QtInstance other("KORDALE");
    EXPECT_EQ(other.TryAcquire(), InstanceClaim::Ours) << "another program has its own lock";

    first.reset();
    EXPECT_FALSE(second.HeldElsewhere());
    EXPECT_EQ(second.TryAcquire(), InstanceClaim::Ours);
}

TEST(Instance, LockOfADeadProcessIsTakenOver)
{
    // This temporary object serves to obtain the path; it makes no claim.
    const QString path = QtInstance("DEADCOPY").lockPath();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(path);
        lock.tryLock(0);
        // _exit runs no destructors, so QLockFile does not remove its file. The exit code tells
        // the parent whether the child had the lock.
        _exit(lock.isLocked() ? 0 : 1);  // leaves the lock file behind, as a killed copy would
    }
    int status = 0;
    // The child must be reaped before the next claim, because a zombie keeps its process id and
    // could still look alive.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(path));

    QtInstance next("DEADCOPY");
    EXPECT_EQ(next.TryAcquire(), InstanceClaim::Ours);
}

TEST(Instance, ProgramNameCannotLeaveTheFolder)
{
    QtInstance odd("../../etc/x y");
    const QFileInfo info(odd.lockPath());
    // The slashes and dots of the name must not act as path parts: the lock stays directly in the
    // runtime folder.
    EXPECT_EQ(info.absolutePath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());
    EXPECT_EQ(odd.TryAcquire(), InstanceClaim::Ours);
}

TEST(Instance, WithoutAPrivateFolderTheProgramSaysSoAndEnds)
{
    QTemporaryDir tmp;
    // Every place of the rule is someone else's folder, open to all.
    const QString taken[] = {tmp.path() + QStringLiteral("/zov-%1").arg(geteuid()),
                             tmp.path() + "/.cache/zov-runtime"};
    for (const QString& folder : taken) {
        ASSERT_TRUE(QDir().mkpath(folder));
        // A separate chmod is needed because the umask limits the mode mkpath gives.
        chmod(QFile::encodeName(folder).constData(), 0777);
    }
    EnvScope noXdg("XDG_RUNTIME_DIR", std::nullopt);
    // These variables steer the fallback places into the temporary folder, where both have just
    // been opened to everyone.
    EnvScope tmpdir("TMPDIR", tmp.path().toStdString());
    EnvScope home("HOME", tmp.path().toStdString());
    EnvScope cache("XDG_CACHE_HOME", std::nullopt);

    QtInstance instance("VOLTANE");
    EXPECT_EQ(instance.TryAcquire(), InstanceClaim::NoPrivateFolder);
    FakeDialogs dialogs;
    // No private folder is a failure and ends with 1, while an already running copy ends with 0.
    EXPECT_EQ(ClaimOrRefuse(instance, dialogs, "déjà chargé"), 1);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
    EXPECT_NE(dialogs.boxes[0].text.find("dossier privé"), std::string::npos);
}

TEST(Instance, ASecondCopyIsToldTheFirstRuns)
{
    QtInstance first("KORDALE"), second("KORDALE");
    FakeDialogs dialogs;
    EXPECT_EQ(ClaimOrRefuse(first, dialogs, "déjà chargé"), std::nullopt);
    EXPECT_EQ(ClaimOrRefuse(second, dialogs, "déjà chargé"), 0);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(dialogs.boxes[0].text, "déjà chargé");
}
