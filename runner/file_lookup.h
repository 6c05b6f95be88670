#pragma once

#include <string>

// True when the path names an existing file; an empty path names none.
bool EstFichier(const std::string& chemin);

// The entry of the folder named `nom` without regard to letter case (names from records were copied
// from disks that ignore it), else `nom` joined to the folder.
std::string CheminSansCasse(const std::string& dossier, const std::string& nom);
