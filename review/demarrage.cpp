/*
 * Starts the review program: builds the application object, claims the single instance, then
 * creates the shared state and the forms that work on it, and runs the event loop until it ends.
 */
#include "review/demarrage.h"

#include <QApplication>
#include <QStyle>

#include "platform/dialogs.h"
#include "platform/form_library.h"
#include "platform/ipc/instance.h"
#include "platform/printing/printer.h"
#include "platform/resources.h"
#include "questionnaire/about_box.h"
#include "review/e_commun.h"
#include "review/e_lister.h"
#include "review/e_main.h"
#include "review/eresult.h"

int Demarrage_Revue(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallFormLibrary(app);
    QtDialogs dialogs;
    QtInstance instance(QStringLiteral("KORDALE"));
    // A refused second copy leaves here with the given exit code, before the state or a form
    // exists.
    if (auto refused = ClaimOrRefuse(instance, dialogs, "KORDALE est déjà chargé en mémoire..."))
        return *refused;

    E_commun commun;
    Initialise_Revue(commun);
    QApplication::setApplicationName(QStringLiteral("KORDALE pour Windows"));
    QApplication::setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogInfoView));

    QtPrinter printer;
    LinuxResources resources;
    // Locals die in reverse order, so the state, dialogs and printer declared above outlive the
    // forms given them.
    TE_FMAIN E_FMAIN(commun, dialogs, printer);
    TListe_REP Liste_REP(commun);
    TE_Result E_Result(commun);
    TAboutBox AboutBox(resources);
    E_FMAIN.Relie(&Liste_REP, &E_Result, &AboutBox);

    E_FMAIN.showMaximized();
    app.exec();
    return 0;
}
