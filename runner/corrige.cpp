#include "runner/corrige.h"

#include "platform/core/ansi.h"
#include "platform/core/datetime.h"
#include "platform/core/dosnames.h"
#include "platform/core/idialogs.h"
#include "questionnaire/core/answer_file.h"
#include "questionnaire/core/u_commun.h"

std::optional<std::string> Corrige(U_Commun& commun, IDialogs& dialogs)
{
    Comptes comptes;
    LignesReponses lignes;
    lignes.Eleve = commun.NomEleve;
    lignes.Questionnaire = ansi::FromUtf8(dosnames::PathFile(commun.Q.NomQuestionnaire));
    lignes.Debut = datetime::DateTimeToStr(commun.HeureDebut);
    lignes.Fin = datetime::DateTimeToStr(commun.HeureFin);
    lignes.Aides = std::to_string(static_cast<std::uint16_t>(commun.NbAides));
    lignes.Reponses = Corrige(*commun.Q.Questions, commun.Q.NbQuestions, comptes);

    const std::string contenu = FormatAnswerFile(lignes);
    auto [chemin, ecrits] =
        EcritFichierReponses(commun.RepQuestionnaire, PrefixeReponses(commun.NomEleve), contenu);
    // The counts are made once the five text lines are written: a file that could not be created, or
    // that failed before line 6, leaves them at zero, as the results window then shows.
    const std::size_t entete = contenu.size() - lignes.Reponses.size() - 2;
    commun.C = chemin || ecrits >= entete ? comptes : Comptes{};
    if (!chemin) dialogs.Message("Erreur dans la procédure \"Corrige_Réponses\"");
    return chemin;
}
