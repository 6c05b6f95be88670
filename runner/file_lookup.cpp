/*
 * Tests whether a path names a file, and resolves a name in a folder whatever its letter case,
 * falling back to the plain joined path.
 */
#include "runner/file_lookup.h"

#include "platform/core/dosnames.h"

#include <QFileInfo>

bool EstFichier(const std::string& chemin)
{
    return !chemin.empty() && QFileInfo(QString::fromStdString(chemin)).isFile();
}

std::string CheminSansCasse(const std::string& dossier, const std::string& nom)
{
    if (auto trouve = dosnames::FindNoCase(dossier, nom)) return *trouve;
    return dosnames::Join(dossier, nom);
}
