#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "questionnaire/core/answer_file.h"
#include "questionnaire/core/questionnaire_file.h"

class IDialogs;

// The review's shared state. One instance is owned by the program and handed to its forms.
// Lines 1-5 are code page 1252 text as read; Ligne_Reponses holds the mask bytes.
struct E_commun {
    EtatQuestionnaire Q;      // NomQuestionnaire, Questions, NbQuestions, NumQuestion, the file
    std::string NomReponses;  // name, without folder, of the answer file chosen or shown (as on disk)
    std::string Ligne_Eleve;
    std::string Ligne_Questionnaire;
    std::string Ligne_Debut;
    std::string Ligne_Fin;
    std::string Ligne_Aides;
    std::string Ligne_Reponses;
    Comptes C;  // NbBonnes, NbMauvaises, NbOubliees
};

void Initialise_Revue(E_commun& commun);

// The proposed mark of the counts held, with the help count of Ligne_Aides.
double Note_Proposee(const E_commun& commun);

// The folder part of NomQuestionnaire followed by an answer file's name.
std::string CheminReponses(const E_commun& commun, std::string_view nomReponses);
// Every *.REP entry of the questionnaire's folder (names as on disk), in the order the folder gives them.
std::vector<std::string> FichiersReponses(const E_commun& commun);

// Whether an answer file's line 2 names the questionnaire of this path: the letters a to z compared
// without regard to case, every other byte exactly. Line 2 is code page 1252 and the path is UTF-8,
// so a name that differs between the two is compared in both.
bool MemeQuestionnaire(std::string_view ligneQuestionnaire, std::string_view nomQuestionnaire);

// The whole content of an answer file; nothing when it is not a regular file or cannot be read.
std::optional<std::string> LitFichierReponses(const std::string& path);

// Stores the six lines of an answer file into the state.
void Range_Lignes(E_commun& commun, const LignesReponses& lignes);

// Reads the answer file NomReponses beside the questionnaire. True when it was read and belongs to
// the questionnaire; only then are the six lines replaced. Shows its own error boxes.
bool Ouvre_Reponses(E_commun& commun, IDialogs& dialogs);
