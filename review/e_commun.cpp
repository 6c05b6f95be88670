/*
 * Finds the answer files beside the questionnaire, reads one into the review's state and computes
 * the proposed mark. Ouvre_Reponses goes from path to bytes, to six lines, to the name check, and
 * stores last. It needs a loaded questionnaire: the path in Q gives the folder, and NbQuestions
 * the number of mask bytes to read.
 */
#include "review/e_commun.h"

#include "platform/core/ansi.h"
#include "platform/core/dosnames.h"
#include "platform/core/idialogs.h"
#include "platform/core/read_file.h"
#include "questionnaire/core/note.h"

namespace {

bool EgauxSansCasseAZ(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    // Bytes outside a to z pass unchanged, so in code page 1252 é (0xE9) and É (0xC9) stay
    // different.
    auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (up(a[i]) != up(b[i])) return false;
    return true;
}

}  // namespace

void Initialise_Revue(E_commun& commun)
{
    commun.Q.NomQuestionnaire.clear();
    commun.Q.NumQuestion = 0;
    commun.Q.NbQuestions = 0;
}

double Note_Proposee(const E_commun& commun)
{
    const Comptes& c = commun.C;
    // The counts must already be filled by a correction. With 10 questions, some right answers, 3
    // wrong, 2 forgotten and 1 help: 20 - 2 * 3 - 1 * 2 - 0.5 = 11.5.
    return Calcule_Note(c.NbBonnes, c.NbMauvaises, c.NbOubliees, commun.Q.NbQuestions,
                        Aides_Depuis_Ligne(commun.Ligne_Aides));
}

std::string CheminReponses(const E_commun& commun, std::string_view nomReponses)
{
    return dosnames::Join(dosnames::PathFolder(commun.Q.NomQuestionnaire), nomReponses);
}

std::vector<std::string> FichiersReponses(const E_commun& commun)
{
    return dosnames::ListMatching(dosnames::PathFolder(commun.Q.NomQuestionnaire), "*.REP");
}

bool MemeQuestionnaire(std::string_view ligneQuestionnaire, std::string_view nomQuestionnaire)
{
    const std::string nom = dosnames::PathFile(nomQuestionnaire);
    // An é is one byte in code page 1252 but two in UTF-8, so a single comparison would miss one
    // of the two spellings.
    return EgauxSansCasseAZ(ligneQuestionnaire, ansi::FromUtf8(nom)) ||
           EgauxSansCasseAZ(ligneQuestionnaire, nom);
}

std::optional<std::string> LitFichierReponses(const std::string& path)
{
    // A FIFO or device that happens to match *.REP is refused, not waited on.
    return read_file::ReadRegular(path);
}

void Range_Lignes(E_commun& commun, const LignesReponses& lignes)
{
    commun.Ligne_Eleve = lignes.Eleve;
    commun.Ligne_Questionnaire = lignes.Questionnaire;
    commun.Ligne_Debut = lignes.Debut;
    commun.Ligne_Fin = lignes.Fin;
    commun.Ligne_Aides = lignes.Aides;
    commun.Ligne_Reponses = lignes.Reponses;
}

bool Ouvre_Reponses(E_commun& commun, IDialogs& dialogs)
{
    const auto bytes = LitFichierReponses(CheminReponses(commun, commun.NomReponses));
    if (!bytes) {
        Message_Erreur(dialogs, "Impossible d'ouvrir le fichier");
        return false;
    }
    const LignesReponses lignes = ParseAnswerFile(*bytes, commun.Q.NbQuestions);
    if (!MemeQuestionnaire(lignes.Questionnaire, commun.Q.NomQuestionnaire)) {
        Message_Erreur(dialogs, "Correspondance des fichiers ZOV et REP incorrecte");
        return false;
    }
    // Stored only after both checks, so a failed opening leaves the six lines of the previous
    // answer file in place.
    Range_Lignes(commun, lignes);
    return true;
}
