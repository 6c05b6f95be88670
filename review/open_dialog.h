#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// The form library's open dialog over Qt's own (never the desktop's native one, so that it behaves
// the same everywhere). Its properties keep their values between runs; a choice leaves FileName
// holding the chosen path, and the next run starts from it.
class TOpenDialog {
public:
    QString Title;
    QString FileName;
    QString Filter;      // "Description|pattern;pattern|Description|pattern..."
    QString InitialDir;  // a DOS-style folder: "\RIZEVI" is RIZEVI at the root
    QString DefaultExt;

    // Shows the dialog modally; true when an existing file was chosen.
    bool Execute(QWidget* parent);

    // The folder the dialog starts in for an InitialDir: "\NAME" is NAME at the root (any letter case),
    // and the current folder when that does not exist.
    static QString ResolveInitialDir(const QString& initialDir, const QString& root = QStringLiteral("/"));
    // Qt name filters for a Filter value; the patterns match in any letter case.
    static QStringList NameFilters(const QString& filter);
};
