/*
 * Builds the forms in two steps: first the objects, each given the shared state, then the links
 * between them through Relie. Forms the page would call are replaced by lambdas that append to
 * journal and medias or take their reply from ouvre and nomEleve. A test calls Demarre to write a
 * questionnaire into the temporary folder and start it, then reads the current record through R().
 * The lambdas capture this, so a Banc has to stay where it was built.
 */
#pragma once

// A bench for the runner's forms: the shared state, recording dialogs, the page, the tool window and
// the results window, wired as the start-up wires them, with the other forms replaced by recorders.
#include "platform/core/ansi.h"
#include "platform/label.h"
#include "questionnaire/core/u_commun.h"
#include "runner/cursors.h"
#include "runner/r_main.h"
#include "runner/r_outils.h"
#include "runner/r_result.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/current_folder_guard.h"
#include "tests/support/when_modal.h"
#include "tests/support/zov_builder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace banc {

struct Banc {
    // The quit tests get learning mode from an empty argument list and evaluation mode from a list
    // with one name.
    explicit Banc(QStringList arguments = {})
    {
        Initialise_Commun(commun, 768);
        curseurs.Charge();
        page = std::make_unique<TF_MAIN>(commun, dialogs, curseurs, LigneCommande(arguments, programme()));
        outils = std::make_unique<TRF_Outils>(commun, dialogs);
        resultat = std::make_unique<TR_FRESULT>(commun);
        // Both windows must exist before either is linked, as each receives a pointer to the
        // other.
        page->Relie({.RF_Outils = outils.get(),
                     .Visio = &visio,
                     .AboutBox = [this] { journal.push_back("AboutBox"); },
                     .F_Ouvre =
                         [this] {
                             journal.push_back("F_Ouvre");
                             // Each successful opening uses up one name, so a test that opens
                             // twice must queue two.
                             if (ouvre.empty()) return false;
                             commun.Q.NomQuestionnaire = ouvre.front();
                             commun.RepQuestionnaire = dossier();
                             ouvre.pop_front();
                             return true;
                         },
                     .F_ELEVE =
                         [this] {
                             journal.push_back("F_ELEVE");
                             commun.NomEleve = nomEleve;
                         },
                     .Lance_Media =
                         [this](const std::string& chemin) {
                             journal.push_back("Lance_Media");
                             medias.push_back(chemin);
                         },
                     .Fin = [this] { journal.push_back("Fin"); }});
        outils->Relie(
            {.F_MAIN = page.get(), .Visio = &visio, .R_FRESULT = resultat.get(), .Demande_Aide = [this] {
                 journal.push_back("Aide");
             }});
        page->show();
    }

    std::string dossier() const { return tmp.path().toStdString(); }
    std::string chemin(const std::string& nom) const { return dossier() + "/" + nom; }
    QString programme() const { return tmp.path() + "/programme"; }

    // Writes the questionnaire beside the others and starts the quiz with the start button.
    void Demarre(const std::vector<zovtest::Question>& questions, const std::string& nom = "TEST.ZOV")
    {
        zovtest::WriteZov(chemin(nom), questions);
        commun.Q.NomQuestionnaire = chemin(nom);
        commun.RepQuestionnaire = dossier();
        page->B_DebutClick();
    }
    void Demarre(int n) { Demarre(zovtest::DefaultQuestions(n)); }

    // Usable only while a quiz runs: quitting releases the table, and a reference kept past that
    // point dangles.
    TQuestion& R() { return (*commun.Q.Questions)[commun.Q.NumQuestion]; }
    std::string Texte(int k) { return ansi::ToUtf8(R().Props[k - 1].Texte.view()); }

    // Members are destroyed in reverse order, so the windows go before the shared state, dialogs
    // and cursors they were given, and the folder goes last.
    QTemporaryDir tmp;
    U_Commun commun;
    FakeDialogs dialogs;
    TableCurseurs curseurs;
    QWidget visio;
    std::unique_ptr<TF_MAIN> page;
    std::unique_ptr<TRF_Outils> outils;
    std::unique_ptr<TR_FRESULT> resultat;

    std::vector<std::string> journal;  // calls into the other forms, in order
    std::vector<std::string> medias;   // paths given to Lance_Media
    std::deque<std::string> ouvre;     // files the questionnaire dialog chooses; empty: Cancel
    // Padded with spaces to 15 characters, as it appears in the first line of an answer file; the
    // file name uses DUPONT without the padding.
    std::string nomEleve = "DUPONT         ";
};

using ::GardeDossier;

}  // namespace banc
