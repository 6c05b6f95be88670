#include "platform/instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>

namespace instance {

QString RuntimeFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty()) return xdg;

    const QString folder = QDir::tempPath() + QStringLiteral("/zov-%1").arg(geteuid());
    const QByteArray native = QFile::encodeName(folder);
    ::mkdir(native.constData(), 0700);
    // The folder must be our own and closed to others: anyone could have made it first.
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return folder;
}

}  // namespace instance

namespace {

QString safeName(const QString& programName)
{
    QString name = programName;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return name.isEmpty() || name.startsWith(QLatin1Char('.')) ? QStringLiteral("_") + name : name;
}

}  // namespace

QtInstance::QtInstance(const QString& programName)
{
    const QString folder = instance::RuntimeFolder();
    if (!folder.isEmpty())
        path_ = folder + QLatin1Char('/') + safeName(programName) + QStringLiteral(".lock");
}

QtInstance::~QtInstance() = default;

bool QtInstance::TryAcquire()
{
    if (lock_ && lock_->isLocked()) return true;
    if (path_.isEmpty())
        return true;  // No private folder to hold a lock in: do not keep the program from running.
    lock_ = std::make_unique<QLockFile>(path_);
    // Only a dead owner makes a lock stale; a long-running copy keeps its lock however old it is.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}
