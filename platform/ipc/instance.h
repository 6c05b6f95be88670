#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

class IDialogs;

class QLockFile;

enum class InstanceClaim {
    Ours,             // this is the only running copy
    Running,          // another copy of the program runs for this user
    NoPrivateFolder,  // no folder private to the user can hold the lock
};

// One running copy per user and program.
class IInstance {
public:
    virtual ~IInstance() = default;
    // The claim lasts until the object is destroyed; asking again while it is ours keeps it.
    virtual InstanceClaim TryAcquire() = 0;
};

// A QLockFile named after the program in the user's private runtime folder. A lock left by a
// process that died (even by SIGKILL) is taken over.
class QtInstance : public IInstance {
public:
    explicit QtInstance(const QString& programName);
    ~QtInstance() override;

    InstanceClaim TryAcquire() override;
    // True while another process holds the claim (this one does not take it).
    bool HeldElsewhere();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// The text of the error box of a program that cannot run for want of a private runtime folder.
QString NoPrivateFolderMessage();

// Claims the program's single instance before anything else is built. When the claim is not ours, the
// reason is shown (`alreadyRunning` in a plain box, a missing private folder in an error box) and the
// program's exit code is returned.
std::optional<int> ClaimOrRefuse(IInstance& instance, IDialogs& dialogs, const std::string& alreadyRunning);
