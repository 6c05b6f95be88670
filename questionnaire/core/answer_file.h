#pragma once

#include "questionnaire/core/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The counts of one correction.
struct Comptes {
    std::int16_t NbBonnes = 0;
    std::int16_t NbMauvaises = 0;
    std::int16_t NbOubliees = 0;
};

// Adds one to at most one of the three counts.
void Compte_Reponses(bool juste, bool choisie, Comptes& comptes);

// Bit k-1 set when proposal k was chosen (its text begins with Marque).
std::uint8_t Masque_Reponse(const TQuestion& question);
inline bool Choisie(std::uint8_t masque, int k) { return (masque >> (k - 1)) & 1; }
// The mask of question q (1-based) as read from an answer file's line 6; 0, nothing chosen, past its end.
inline std::uint8_t Masque_Lu(std::string_view reponses, std::size_t q)
{
    return q <= reponses.size() ? static_cast<std::uint8_t>(reponses[q - 1]) : 0;
}

// The correction of questions 1..nbQuestions: adds every proposal to the counts with Compte_Reponses
// (all eight slots, with or without text) and returns the mask line, one Masque_Reponse per question.
std::string Corrige(const TQuestions& questions, std::size_t nbQuestions, Comptes& comptes);

// The six lines of an answer file; lines 1-5 are code page 1252 text, Reponses holds the mask bytes.
struct LignesReponses {
    std::string Eleve;
    std::string Questionnaire;
    std::string Debut;
    std::string Fin;
    std::string Aides;
    std::string Reponses;
};

// The bytes of an answer file: each line followed by CR LF, line 6 written as it is.
std::string FormatAnswerFile(const LignesReponses& lignes);

// Reads an answer file as the review does: text lines up to CR (255 characters kept, one LF after the CR
// consumed, a missing line reads empty), then exactly nbQuestions bytes right after line 5; missing
// mask bytes read as 0.
LignesReponses ParseAnswerFile(std::string_view bytes, std::size_t nbQuestions);

// The name rule: the first six characters of the student's name (code page 1252); a '/' or NUL in them
// becomes '_', so that the name always stays inside its folder.
std::string PrefixeReponses(std::string_view nomEleve);
// Highest number of prefix??.REP among the entries (bare names, code page 1252), in their order,
// stopping at a non-number. Entries that do not match the pattern are passed over.
int PlusHautNumero(const std::vector<std::string>& entries, std::string_view prefixe);
// The same over the entries of a folder as they are on disk (UTF-8 names, read as code page 1252).
int PlusHautNumeroDossier(const std::string& folder, std::string_view prefixe);

// Writes a new answer file in the folder, named prefix + (Highest + 1) + ".REP". It never replaces an
// existing file: when that name is taken, or the number would be 100 or more, the next free number is
// taken. The file is flushed to disk before it is reported written.
// The prefix is code page 1252 (see PrefixeReponses); the name on disk is UTF-8.
struct EcritureReponses {
    // The path of the file written; nothing when it could not be created or written completely (what
    // was written is then kept).
    std::optional<std::string> Chemin;
    std::size_t Ecrits = 0;  // how many bytes of the content reached the file
};
EcritureReponses EcritFichierReponses(const std::string& folder, std::string_view prefixe,
                                      const std::string& contenu);
