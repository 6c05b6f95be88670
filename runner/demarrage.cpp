/*
 * Builds the program in one function and runs its message loop. The state, the services and the
 * forms are locals of Demarrage, so the references and pointers they hold to one another stay
 * valid until app.exec returns. The forms are constructed first, then Relie joins those that need
 * each other, then the cursors are loaded, and the page is shown from inside the loop.
 */
#include "runner/demarrage.h"

#include "platform/dialogs.h"
#include "platform/form_library.h"
#include "platform/ipc/instance.h"
#include "platform/media/lazy/lazy_media.h"
#include "platform/resources.h"
#include "questionnaire/about_box.h"
#include "questionnaire/core/u_commun.h"
#include "runner/cursors.h"
#include "runner/lance_media.h"
#include "runner/r_aide.h"
#include "runner/r_eleve.h"
#include "runner/r_imghlp.h"
#include "runner/r_main.h"
#include "runner/r_outils.h"
#include "runner/r_ouvre.h"
#include "runner/r_result.h"
#include "runner/uvisio.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int Demarrage(QApplication& app)
{
    InstallFormLibrary(app);
    QtDialogs dialogs;
    QtInstance instance(QStringLiteral("VOLTANE"));
    // A value here is the exit code of a refused second copy, returned before any form is built.
    if (auto refused = ClaimOrRefuse(instance, dialogs, "VOLTANE est déjà chargé en mémoire..."))
        return *refused;

    U_Commun commun;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a primary screen the height is taken as 480.
    Initialise_Commun(commun, ecran ? ecran->geometry().height() : 480);
    QCoreApplication::setApplicationName(QStringLiteral("VOLTANE pour windows"));
    // The program ends when the page closes or the questionnaire dialog is cancelled, not when the
    // splash or a dialog happens to be the last window on the screen.
    app.setQuitOnLastWindowClosed(false);

    LinuxResources resources;
    TableCurseurs curseurs;

    // mid(1) drops the program's own name from the arguments. The page gets the cursor table
    // before Charge has filled it.
    TF_MAIN F_MAIN(commun, dialogs, curseurs, LigneCommande(app.arguments().mid(1)));
    TRF_Outils RF_Outils(commun, dialogs);
    TF_Ouvre F_Ouvre(commun, dialogs);
    TF_Aide F_Aide(commun, dialogs, [&F_MAIN] { F_MAIN.PrendFocus(); });
    TF_ELEVE F_ELEVE(commun, dialogs);
    TR_FRESULT R_FRESULT(commun);
    TAboutBox AboutBox(resources);
    TR_ImageHLP R_ImageHLP;
    TVisio Visio([&F_MAIN] { F_MAIN.PrendFocus(); });
    F_Aide.SetImageHLP(&R_ImageHLP);
    // The page's player goes before the forms: its video output lives in the video window.
    LazyMediaPlayer MediaPlayer1;

    // The Lance_Media callback below captures this by reference, so it must outlive the message
    // loop.
    const MediaContexte media{&MediaPlayer1, &dialogs, &RF_Outils, &Visio};
    F_MAIN.Relie({.RF_Outils = &RF_Outils,
                  .Visio = &Visio,
                  .AboutBox = [&AboutBox] { AboutBox.exec(); },
                  .F_Ouvre = [&F_Ouvre] { return F_Ouvre.exec() == QDialog::Accepted; },
                  .F_ELEVE = [&F_ELEVE] { F_ELEVE.exec(); },
                  .Lance_Media = [&media](const std::string& chemin) { Lance_Media(media, chemin); },
                  .Fin = [] { QCoreApplication::exit(0); }});
    // F_MAIN and RF_Outils point to each other, so neither constructor could receive the other:
    // both links are made once both exist.
    RF_Outils.Relie({.F_MAIN = &F_MAIN, .Visio = &Visio, .R_FRESULT = &R_FRESULT, .Demande_Aide = [&F_Aide] {
                         F_Aide.Demande_Aide();
                     }});

    curseurs.Charge();

    // The zero timer fires once the loop is running. QCoreApplication::exit, which Fin calls, has
    // no effect before that, so an end requested during FormShow would be lost if it were called
    // directly here.
    QTimer::singleShot(0, &F_MAIN, [&F_MAIN] {
        F_MAIN.FormShow();
        F_MAIN.show();
    });
    return app.exec();
}
