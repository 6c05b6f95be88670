#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One running copy per user and program.
class IInstance {
public:
    virtual ~IInstance() = default;
    // True when this is the only running copy; the claim lasts until the object is destroyed.
    virtual bool TryAcquire() = 0;
};

// A QLockFile named after the program in the user's private runtime folder. A lock left by a
// process that died (even by SIGKILL) is taken over.
class QtInstance : public IInstance {
public:
    explicit QtInstance(const QString& programName);
    ~QtInstance() override;

    bool TryAcquire() override;
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

namespace instance {

// $XDG_RUNTIME_DIR when set, else a 0700 folder of this user's own under the temporary folder
// (created if missing; refused when it belongs to someone else or others can open it).
// Empty when no such folder can be had.
QString RuntimeFolder();

}  // namespace instance
