/*
 * Each command fills the shared commun_ record step by step (questionnaire path, loaded questions,
 * answer-file name and lines) and then calls Corrige_Imprime on it. The single print takes the
 * file picked in the list dialog, while the batch goes through the folder's files and skips those
 * it cannot use. The view's print button reloads nothing and prints from what commun_ already
 * holds.
 */
#include <QListWidget>

#include "platform/busy_cursor.h"
#include "platform/printing/printer.h"
#include "questionnaire/core/questionnaire_file.h"
#include "review/corrige_imprime.h"
#include "review/e_commun.h"
#include "review/e_lister.h"
#include "review/e_main.h"

// The three print commands of the main form.

void TE_FMAIN::SB_CORClick()
{
    if (!choisitQuestionnaire(true) || !Lit_Questionnaire(commun_.Q, dialogs_)) return;
    if (!liste_ || liste_->exec() != QDialog::Accepted) return;
    commun_.NomReponses = liste_->Nom(liste_->Liste_R->currentRow());
    if (!Ouvre_Reponses(commun_, dialogs_)) return;
    const auto bytes = LitFichierReponses(CheminReponses(commun_, commun_.NomReponses));
    if (!bytes) {
        Message_Erreur(dialogs_, "Impossible d'ouvrir le fichier...");
        return;
    }
    const LignesReponses lignes = ParseAnswerFile(*bytes, 0);
    commun_.Ligne_Eleve = lignes.Eleve;
    commun_.Ligne_Questionnaire = lignes.Questionnaire;
    curseur::Sablier();
    Corrige_Imprime(commun_, printer_, dialogs_);
    curseur::Defaut();
}

void TE_FMAIN::SB_COR_TOUTClick()
{
    // Passing false keeps the dialog's last path, so it reopens in the folder chosen before.
    if (!choisitQuestionnaire(false) || !Lit_Questionnaire(commun_.Q, dialogs_)) return;
    Imprime_Tout();
}

void TE_FMAIN::Imprime_Tout()
{
    // Lives until the loop has ended, so that all the files print under one hold.
    const PrinterHold hold(printer_);
    for (const std::string& entree : FichiersReponses(commun_)) {
        const auto bytes = LitFichierReponses(CheminReponses(commun_, entree));
        if (!bytes) {
            Message_Erreur(dialogs_, "Impossible d'ouvrir le fichier. Passage au suivant...");
            continue;
        }
        const LignesReponses lignes = ParseAnswerFile(*bytes, commun_.Q.NbQuestions);
        commun_.Ligne_Eleve = lignes.Eleve;
        commun_.Ligne_Questionnaire = lignes.Questionnaire;
        // The name stands inside the file, so a foreign file is recognised only after parsing.
        if (!MemeQuestionnaire(lignes.Questionnaire, commun_.Q.NomQuestionnaire)) continue;
        Range_Lignes(commun_, lignes);
        curseur::Sablier();
        Corrige_Imprime(commun_, printer_, dialogs_);
        curseur::Defaut();
    }
}

void TE_FMAIN::SBPrintClick() { Corrige_Imprime(commun_, printer_, dialogs_); }
