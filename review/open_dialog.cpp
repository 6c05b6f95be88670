/*
 * Runs a file dialog from a set of stored properties and writes the chosen path back to FileName.
 * Execute picks the starting folder either from FileName or, when that has no folder part, from
 * InitialDir through ResolveInitialDir. NameFilters turns the stored filter string into the form
 * Qt expects.
 */
#include "review/open_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/core/dosnames.h"
#include "platform/x11/window_frame.h"

bool TOpenDialog::Execute(QWidget* parent)
{
    QFileDialog dlg(parent, Title);
    // A window menu and a sizing border; no minimize, since the modal dialog could not come back.
    x11::SetFrameStyle(dlg, {.border = x11::Border::Sizeable, .systemMenu = true});
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setNameFilters(NameFilters(Filter));
    dlg.setDefaultSuffix(DefaultExt);
    const QFileInfo current(FileName);
    const bool hasFolder = FileName.contains(QLatin1Char('/'));
    if (hasFolder) {
        dlg.setDirectory(current.absolutePath());
        dlg.selectFile(current.fileName());
    } else {
        dlg.setDirectory(ResolveInitialDir(InitialDir));
        // A pattern such as "*.ZOV" is not a file name to preselect.
        if (!FileName.contains(QLatin1Char('*')) && !FileName.contains(QLatin1Char('?')))
            dlg.selectFile(FileName);
    }
    // Cancelling leaves FileName as it was, so the next run starts from the same place.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    FileName = dlg.selectedFiles().constFirst();
    return true;
}

QString TOpenDialog::ResolveInitialDir(const QString& initialDir, const QString& root)
{
    QString d = initialDir;
    d.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (d.isEmpty()) return QDir::currentPath();
    if (d.startsWith(QLatin1Char('/'))) {
        QString path = root;
        // Goes down one folder per part, matching each without regard to case, as the file system
        // may tell cases apart. A lone backslash has no parts and gives root itself.
        for (const QString& part : d.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            const auto found = dosnames::FindNoCase(path.toStdString(), part.toStdString());
            if (!found || !QFileInfo(QString::fromStdString(*found)).isDir()) return QDir::currentPath();
            path = QString::fromStdString(*found);
        }
        return path;
    }
    return QFileInfo(d).isDir() ? QFileInfo(d).absoluteFilePath() : QDir::currentPath();
}

QStringList TOpenDialog::NameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Takes the parts in pairs, so a last description without a pattern is dropped.
    // "Questionnaire|*.ZOV" gives "Questionnaire (*.ZOV)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        result << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return result;
}
