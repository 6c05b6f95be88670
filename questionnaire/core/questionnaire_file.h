#pragma once

#include "questionnaire/core/records.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

class IDialogs;

// What the questionnaire routines work on. Each form program owns one instance
// (the runner inside U_Commun, the review inside E_commun).
struct EtatQuestionnaire {
    std::string NomQuestionnaire;           // path of the questionnaire file (UTF-8)
    std::unique_ptr<TQuestions> Questions;  // allocated with the main form, released with it
    std::uint8_t NbQuestions = 0;           // 0..20
    std::uint8_t NumQuestion = 0;           // 1..NbQuestions; 0 while nothing is loaded
    int FichierQuestionnaire = -1;          // open descriptor, only inside Lit_Questionnaire
};

// The pure format: records are read byte for byte, at most 20 whole ones.
enum class ParseResult { Ok, Empty, ReadError };
struct ParsedRecords {
    ParseResult result;
    std::size_t count;  // records copied into table records 1..count, also on ReadError
};
ParsedRecords ParseQuestionnaire(std::span<const std::byte> bytes, TQuestions& table);

void Message_Erreur(IDialogs& dialogs, const std::string& text);
// Opens NomQuestionnaire for reading only, and only a regular file, without blocking;
// "Erreur à l'ouverture du fichier".
bool Ouvre_Questionnaire(EtatQuestionnaire& etat, IDialogs& dialogs);
// Loads the whole file through ParseQuestionnaire and leaves it closed. When Questions is null a table is
// allocated rather than written through a null pointer; callers still own and allocate it.
bool Lit_Questionnaire(EtatQuestionnaire& etat, IDialogs& dialogs);
// Closes and forgets the descriptor; "Impossible de fermer le fichier..." when that fails.
bool Ferme_Questionnaire(EtatQuestionnaire& etat, IDialogs& dialogs);
