/*
 * Keeps a program to one running copy per user through a lock file. The constructor only settles
 * the path, which stays empty when there is no private folder; the lock is taken on request and
 * held in `lock_` for the object's life. ClaimOrRefuse turns the outcome into a message box and an
 * exit code.
 */
#include "platform/ipc/instance.h"

#include <QLockFile>
#include <QRegularExpression>

#include "platform/core/idialogs.h"
#include "platform/core/runtime_folder.h"

namespace {

// No slash survives to lead out of the folder: "My App/2" becomes "My_App_2", and ".." becomes
// "_..".
QString safeName(const QString& programName)
{
    QString name = programName;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return name.isEmpty() || name.startsWith(QLatin1Char('.')) ? QStringLiteral("_") + name : name;
}

}  // namespace

QtInstance::QtInstance(const QString& programName)
{
    if (const auto folder = runtime_folder::RuntimeFolder())
        path_ = QString::fromLocal8Bit(*folder) + QLatin1Char('/') + safeName(programName) +
                QStringLiteral(".lock");
}

QtInstance::~QtInstance() = default;

InstanceClaim QtInstance::TryAcquire()
{
    // Replacing a held QLockFile would release it on destruction.
    if (lock_ && lock_->isLocked()) return InstanceClaim::Ours;
    // Without a folder of our own the lock could not be trusted, nor could a copy be found again.
    if (path_.isEmpty()) return InstanceClaim::NoPrivateFolder;
    lock_ = std::make_unique<QLockFile>(path_);
    // Only a dead owner makes a lock stale; a long-running copy keeps its lock however old it is.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0) ? InstanceClaim::Ours : InstanceClaim::Running;
}

bool QtInstance::HeldElsewhere()
{
    // Our own claim is ruled out first, since the probe is a second lock on the same path and
    // would fail against it.
    if (path_.isEmpty() || (lock_ && lock_->isLocked())) return false;
    QLockFile probe(path_);
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0)) return true;
    probe.unlock();
    return false;
}

QString NoPrivateFolderMessage()
{
    return QStringLiteral(
        "Aucun dossier privé n'est disponible pour ce programme (XDG_RUNTIME_DIR, le dossier temporaire ou "
        "le dossier cache de l'utilisateur) : il ne peut pas démarrer.");
}

std::optional<int> ClaimOrRefuse(IInstance& instance, IDialogs& dialogs, const std::string& alreadyRunning)
{
    switch (instance.TryAcquire()) {
        case InstanceClaim::Ours:
            return std::nullopt;
        case InstanceClaim::Running:
            dialogs.Message(alreadyRunning);
            // Finding another copy is a normal end, hence 0; a missing folder gives 1.
            return 0;
        case InstanceClaim::NoPrivateFolder:
            break;
    }
    dialogs.Erreur(NoPrivateFolderMessage().toStdString());
    return 1;
}
