/*
 * Drives the review's main form, its answer-file list and its open dialog as real widgets, and
 * checks the labels, the grid, the recorded boxes and the recorded print jobs. A typical test
 * writes questionnaire and answer files into the fixture's temporary folder, queues one action per
 * expected modal window, then calls a button handler. The handler stays inside each modal window
 * until its action closes it, so the script has to be filled before the handler is called. Results
 * of the windows are copied into locals by the actions and compared once the handler has returned.
 */
#include "review/e_main.h"

#include <QAbstractItemView>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "platform/design.h"
#include "platform/label.h"
#include "platform/speed_button.h"
#include "platform/x11/window_frame.h"
#include "review/string_grid.h"
#include "tests/review/form_fixture.h"
#include "tests/support/fifo_guard.h"

namespace {

using reviewtest::Forms;
using reviewtest::Q;

using Modes = Forms;

TEST_F(Modes, TheTwoModeButtonsSwitchTheToolbar)
{
    TE_FMAIN& f = *main;
    struct Step {
        SpeedButton* click;  // null: the state at start
        bool screen, printer, visu, cor;
    };
    // The steps run on one form, so each row starts from the state the row before it left, and
    // reordering them changes the expected values. Row 1 presses the printer button while the
    // screen button is down: the screen button comes up and the two correction buttons replace the
    // view button.
    const std::vector<Step> steps = {
        {nullptr, true, false, true, false},       {f.SB_PRINTER, false, true, false, true},
        {f.SB_PRINTER, false, false, true, false},  // released: both up, view alone
        {f.SB_SCREEN, true, false, true, false},   {f.SB_PRINTER, false, true, false, true},
        {f.SB_SCREEN, true, false, true, false},   // the printer button pops up
        {f.SB_SCREEN, false, false, true, false},  // screen released: toolbar unchanged
        {f.SB_PRINTER, false, true, false, true},  {f.SB_SCREEN, true, false, true, false},
    };
    int i = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(i++);
        // A real click, not a call of the handler, because the button's own pressed state is part
        // of what is checked.
        if (s.click) s.click->click();
        EXPECT_EQ(f.SB_SCREEN->isChecked(), s.screen);
        EXPECT_EQ(f.SB_PRINTER->isChecked(), s.printer);
        // The form is never shown here, so isVisible() would be false for all its children;
        // isHidden() still tells which buttons were hidden on purpose.
        EXPECT_EQ(!f.SB_VISU->isHidden(), s.visu);
        EXPECT_EQ(!f.SB_COR->isHidden(), s.cor);
        EXPECT_EQ(!f.SB_COR_TOUT->isHidden(), s.cor);
        EXPECT_FALSE(f.SB_QUIT->isHidden() || f.SB_PRINTER->isHidden() || f.SB_SCREEN->isHidden());
    }
    // Switching modes only changes the toolbar; the grid's panel stays closed through all the
    // steps.
    EXPECT_TRUE(f.Panel->isHidden());
    EXPECT_FALSE(f.Panel1->isHidden());
}

// The main form is an ordinary window; the list and the result form have a dialog frame, which moves only.
TEST_F(Forms, FramesOfTheForms)
{
    using namespace x11::mwm;
    const x11::FrameStyle window{
        .border = x11::Border::Sizeable, .systemMenu = true, .minimize = true, .maximize = true};
    EXPECT_EQ(x11::FrameStyleOf(*main), window);
    // The cast gives the two form types one common pointer type, which the braced list needs. The
    // hints leave the move function, a border and a title: no resizing, minimizing or maximizing.
    for (QWidget* dialog : {static_cast<QWidget*>(liste.get()), static_cast<QWidget*>(result.get())})
        EXPECT_EQ(x11::MotifHintsFor(*x11::FrameStyleOf(*dialog)),
                  (x11::MotifHints{kFunctions | kDecorations, kFuncMove, kDecorBorder | kDecorTitle}))
            << dialog->windowTitle().toStdString();
}

// Every speed button shows a picture; a button whose glyph is blank cannot be found on the toolbar.
TEST_F(Forms, EverySpeedButtonHasAVisibleGlyph)
{
    TE_FMAIN& f = *main;
    const std::vector<std::pair<const char*, SpeedButton*>> buttons = {
        {"SB_COR", f.SB_COR},         {"SB_VISU", f.SB_VISU},     {"SB_COR_TOUT", f.SB_COR_TOUT},
        {"SB_PRINTER", f.SB_PRINTER}, {"SB_SCREEN", f.SB_SCREEN}, {"SB_QUIT", f.SB_QUIT},
        {"SBPrint", f.SBPrint},       {"SBNext", f.SBNext},
    };
    for (const auto& [name, b] : buttons) {
        // A button without a glyph gives an image of height 0; the loops then do not run and the
        // button fails like a fully transparent one.
        const QImage img = b->normalGlyph().toImage();
        bool painted = false;
        // One pixel with an alpha above 0 is enough, and both loops stop at it.
        for (int y = 0; y < img.height() && !painted; ++y)
            for (int x = 0; x < img.width() && !painted; ++x) painted = qAlpha(img.pixel(x, y)) > 0;
        EXPECT_TRUE(painted) << name;
    }
}

// The About box comes up over the main form each time the form is shown.
TEST_F(Forms, AboutBoxAtEveryShow)
{
    QDialog about;
    // Replaces the links made in SetUp, which passed no About box.
    main->Relie(liste.get(), result.get(), &about);
    WhenModal script;
    bool over = false;
    script.then([&](QWidget* w) {
        // Recorded while the box is open: it must be this dialog, and the main form must already
        // be visible behind it.
        over = w == &about && main->isVisible();
        about.accept();
    });
    script.then([&](QWidget*) { about.accept(); });
    main->show();
    // Waiting runs the event loop, so the box is answered even if it comes up after show() has
    // returned. The first box must be finished before the form is hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.seen.size() == 1 && !about.isVisible(); }, 3000));
    // Showing a visible window again does nothing, so the form is hidden first to make the next
    // show() a new one.
    main->hide();
    main->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.handled() && !about.isVisible(); }, 3000));
    main->hide();
    EXPECT_TRUE(over);
    EXPECT_TRUE(script.handled());
    EXPECT_EQ(script.leftOpen, 0);
}

// The first view leaves the chosen path in the open dialog's settings. The second must put back
// the mask and the starting folder before it opens, and as it is cancelled those values are still
// there to check.
TEST_F(Forms, OpenDialogIsPreparedAgainAtEveryView)
{
    const std::string path = zov("TEST.ZOV", {Q("Q", 2, {1})});
    std::vector<QString> titles, filters;
    // A failed ASSERT returns from this lambda only; the action that called it goes on and still
    // closes the dialog.
    auto look = [&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        titles.push_back(fd->windowTitle());
        filters.push_back(fd->nameFilters().join("|"));
        EXPECT_EQ(x11::FrameStyleOf(*fd),
                  (x11::FrameStyle{.border = x11::Border::Sizeable, .systemMenu = true}));
    };
    WhenModal script;
    // The first view opens two windows: the file dialog, then the answer-file list, which is
    // cancelled.
    script
        .then([&](QWidget* w) {
            look(w);
            Forms::Choose(path)(w);
        })
        .then(Forms::Cancel());
    // The second view is cancelled in the file dialog, so no list follows and one action is
    // enough.
    script.then([&](QWidget* w) {
        look(w);
        Forms::Cancel()(w);
    });
    main->SB_VISUClick();
    EXPECT_EQ(main->OD.FileName.toStdString(), path);
    main->SB_VISUClick();
    EXPECT_TRUE(script.handled());
    EXPECT_EQ(script.leftOpen, 0);
    EXPECT_EQ(main->OD.FileName, "*.ZOV");
    EXPECT_EQ(main->OD.InitialDir, "\\RIZEVI");
    EXPECT_EQ(titles, (std::vector<QString>{QString::fromUtf8("Sélection d'un ZOV"),
                                            QString::fromUtf8("Sélection d'un ZOV")}));
    EXPECT_EQ(filters[1], "Questionnaire (*.ZOV)");
    // Neither view got as far as accepting a file in the list, so there is no current file.
    EXPECT_EQ(main->NumFichier, -1);
}

// The masks have one bit per proposal, the lowest for proposal 1: \x02 chooses P2 and \x04 chooses
// P3. The answer files are walked in list order, so ALBERT2 is number 0, DUPONT1 number 1 and
// MARTIN1 number 2.
TEST_F(Forms, ViewListsSortedFilesAndNextWalksThem)
{
    const std::string path = zov("TEST.ZOV", {Q("Capitale ?", 3, {2})});
    rep("DUPONT1.REP", "DUPONT", "AUTRE.ZOV", "\x02");
    rep("MARTIN1.REP", "MARTIN", "TEST.ZOV", "\x04");
    // Lower case on purpose: the questionnaire's name must match whatever the case of its letters.
    rep("ALBERT2.REP", "ALBERT", "test.zov", "\x02");
    std::vector<std::string> shown;
    WhenModal script;
    script.then(Forms::Choose(path)).then(Forms::ListOk(-1, &shown));
    main->SB_VISUClick();
    ASSERT_TRUE(script.handled());
    // DUPONT1 is listed although it belongs to another questionnaire; the mismatch only shows when
    // the file is opened.
    EXPECT_EQ(shown, (std::vector<std::string>{"ALBERT2.REP", "DUPONT1.REP", "MARTIN1.REP"}));
    EXPECT_EQ(main->NumFichier, 0);
    EXPECT_TRUE(main->Panel1->isHidden());
    EXPECT_FALSE(main->Panel->isHidden());
    EXPECT_EQ(main->Nom_Rpp->caption(), "ALBERT2.REP");
    EXPECT_EQ(main->Nom_Zov->caption(), "TEST.ZOV");
    EXPECT_EQ(main->Nom->caption(), "ALBERT");
    // Question 1 fills grid rows 1 to 8, so row 2 is P2, the proposal ALBERT2 chose.
    EXPECT_EQ(main->tableau->Cells(1, 2), QString::fromUtf8("® P2"));
    EXPECT_TRUE(dialogs.boxes.empty());

    // DUPONT1 names another questionnaire: the ALBERT2 grid stays, and printing prints ALBERT2.
    main->SBNextClick();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Correspondance des fichiers ZOV et REP incorrecte"});
    // The position moves on even though the file was refused; otherwise the next step would meet
    // DUPONT1 again.
    EXPECT_EQ(main->NumFichier, 1);
    EXPECT_EQ(main->Nom->caption(), "ALBERT");
    main->SBPrintClick();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, "ALBERT");

    // MARTIN1 replaces the grid: the mark leaves row 2 and appears in row 3.
    main->SBNextClick();
    EXPECT_EQ(main->Nom->caption(), "MARTIN");
    EXPECT_EQ(main->tableau->Cells(1, 2), "P2");
    EXPECT_EQ(main->tableau->Cells(1, 3), QString::fromUtf8("® P3"));
    dialogs.boxes.clear();
    // Past the last file the user gets a plain message, not an error, and both the position and
    // the pupil shown stay.
    main->SBNextClick();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Plus de fichier..."});
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(main->Nom->caption(), "MARTIN");
    EXPECT_EQ(main->NumFichier, 2);

    // Close brings the toolbar back as it was; the grid keeps its contents.
    main->Button2Click();
    EXPECT_FALSE(main->Panel1->isHidden());
    EXPECT_TRUE(main->Panel->isHidden());
    EXPECT_EQ(main->tableau->Cells(1, 3), QString::fromUtf8("® P3"));
}

// ':' and '\' are letters of a Linux file name: the questionnaire's folder ends at its last '/'.
TEST_F(Forms, AQuestionnaireNamedWithColonAndBackslashIsListedShownAndPrinted)
{
    // The doubled backslashes are C++ escapes: the folder is 6e:a\b and the questionnaire
    // maths:6e\1.ZOV. The answer file names the questionnaire without its folder.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(d.path("6e:a\\b"))));
    const std::string path = zov("6e:a\\b/maths:6e\\1.ZOV", {Q("Capitale ?", 3, {2})});
    rep("6e:a\\b/DUPONT1.REP", "DUPONT", "maths:6e\\1.ZOV", "\x02");
    std::vector<std::string> shown;
    WhenModal script;
    script.then(Forms::Choose(path)).then(Forms::ListOk(-1, &shown));
    main->SB_VISUClick();
    ASSERT_TRUE(script.handled());
    EXPECT_EQ(shown, std::vector<std::string>{"DUPONT1.REP"});
    EXPECT_EQ(main->Nom_Zov->caption(), "maths:6e\\1.ZOV");
    EXPECT_EQ(main->Nom->caption(), "DUPONT");
    EXPECT_EQ(main->tableau->Cells(1, 2), QString::fromUtf8("® P2"));
    main->Button2Click();

    // The form starts in screen mode; this click switches it to printing.
    main->SB_PRINTER->click();
    WhenModal print;
    // Printing one asks for a questionnaire and then an answer file. Printing all asks for the
    // questionnaire only, hence three actions for two commands.
    print.then(Forms::Choose(path)).then(Forms::ListOk()).then(Forms::Choose(path));
    main->SB_CORClick();
    main->SB_COR_TOUTClick();
    EXPECT_TRUE(print.handled());
    ASSERT_EQ(printer.jobs.size(), 2u) << "print one, then print all";
    EXPECT_EQ(printer.jobs[0].title, "DUPONT");
    // The folder holds a single answer file, so printing all makes one job, for the same pupil.
    EXPECT_EQ(printer.jobs[1].title, "DUPONT");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Names match by their extension in any letter case, and hidden files and folders count too. The
// order ignores case as well: by character codes b.rep would come after DOSSIER.REP.
TEST_F(Forms, ListDialogTakesEveryMatchingEntryAndDoubleClickIsOk)
{
    zov("TEST.ZOV", {Q("Q", 2, {1})});
    // No view has run, so the test itself sets the questionnaire's path, which tells the list
    // which folder to read.
    commun.Q.NomQuestionnaire = d.path("TEST.ZOV");
    rep("b.rep", "B", "TEST.ZOV", "\1");
    rep(".CACHE.REP", "C", "TEST.ZOV", "\1");
    rep("A1.Rep", "A", "TEST.ZOV", "\1");
    rep("AUTRE.TXT", "X", "TEST.ZOV", "\1");
    QDir(QString::fromStdString(d.path(""))).mkdir("DOSSIER.REP");
    std::vector<std::string> shown;
    WhenModal script;
    script.then([&](QWidget* w) {
        auto* l = qobject_cast<TListe_REP*>(w);
        ASSERT_NE(l, nullptr);
        for (int i = 0; i < l->Liste_R->count(); ++i)
            shown.push_back(l->Liste_R->item(i)->text().toStdString());
        EXPECT_EQ(l->Liste_R->currentRow(), 0);
        l->Liste_R->setCurrentRow(2);
        l->Liste_RDblClick();
    });
    EXPECT_EQ(liste->exec(), QDialog::Accepted);
    EXPECT_EQ(shown, (std::vector<std::string>{".CACHE.REP", "A1.Rep", "b.rep", "DOSSIER.REP"}));
    // The row is still selected after the dialog has closed, and Nom turns it into the file name;
    // row 2 is b.rep.
    EXPECT_EQ(liste->Nom(liste->Liste_R->currentRow()), "b.rep");
}

// Items are 19 design units high and the list shows whole items only, however many files there are.
TEST_F(Forms, ListDialogShowsWholeItemsOfTheirDesignHeight)
{
    zov("TEST.ZOV", {Q("Q", 2, {1})});
    commun.Q.NomQuestionnaire = d.path("TEST.ZOV");
    // Twelve items need 228 design units, more than the 135 the list may take, so it cannot show
    // them all.
    for (int i = 1; i <= 12; ++i) rep("E" + std::to_string(i) + ".REP", "E", "TEST.ZOV", "\1");
    // Fills and sizes the list without opening the dialog, so no modal script is needed.
    liste->FormActivate();
    const design::Scale s;
    QListWidget* l = liste->Liste_R;
    EXPECT_EQ(l->sizeHintForRow(0), s(19));
    // The frame takes its width at the top and at the bottom; only the height between them must be
    // a multiple of the item height.
    const int inner = l->height() - 2 * l->frameWidth();
    EXPECT_EQ(inner % s(19), 0) << inner;
    EXPECT_GE(inner, 6 * s(19));
    EXPECT_LE(l->height(), s(135));
}

TEST_F(Forms, ViewWithNoAnswerFileEndsQuietly)
{
    const std::string path = zov("TEST.ZOV", {Q("Q", 2, {1})});
    WhenModal script;
    // Starts at -1 so that the 0 expected below proves that the action ran and found an empty
    // list.
    int count = -1;
    script.then(Forms::Choose(path)).then([&](QWidget* w) {
        count = qobject_cast<TListe_REP*>(w)->Liste_R->count();
        // OK on an empty list has no row to take: the view ends without a box and without a
        // current file.
        Forms::ListOk()(w);
    });
    main->SB_VISUClick();
    EXPECT_TRUE(script.handled());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(main->Panel->isHidden());
    EXPECT_EQ(main->NumFichier, -1);
}

TEST_F(Forms, ViewOfAQuestionnaireThatDoesNotLoadSaysSo)
{
    zovtest::WriteBytes(d.path("VIDE.ZOV"), "");
    WhenModal script;
    // One action only: when loading fails, the answer-file list does not open.
    script.then(Forms::Choose(d.path("VIDE.ZOV")));
    main->SB_VISUClick();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Erreur au chargement du fichier"});
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
    EXPECT_TRUE(main->Panel->isHidden());

    // A named pipe chosen in the dialog is refused at once rather than waited on.
    dialogs.boxes.clear();
    // Opening a pipe for reading normally waits for a writer, which would hang the form.
    FifoGuard fifo(d.path("TUBE.ZOV"));
    script.then(Forms::Choose(fifo.path()));
    main->SB_VISUClick();
    EXPECT_FALSE(fifo.Released());
    // Two boxes, in this order: the failed opening, then the failed load. The empty file above
    // could be opened and gave only the second.
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Erreur à l'ouverture du fichier",
                                                         "Erreur au chargement du fichier"}));
}

// The filter shows questionnaires whatever the letter case of their extension.
TEST_F(Forms, OpenDialogFilterMatchesZovInAnyCase)
{
    const std::string path = zov("TEST.ZOV", {Q("Q", 2, {1})});
    zov("petit.zov", {Q("Q", 2, {1})});
    zov("Mixte.Zov", {Q("Q", 2, {1})});
    zovtest::WriteBytes(d.path("NOTES.TXT"), "x");
    QStringList listed;
    WhenModal script;
    script.then([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        fd->setDirectory(QString::fromStdString(d.path("")));
        // listView is the object name inside Qt's own file dialog; a native dialog would have no
        // such child.
        auto* view = fd->findChild<QAbstractItemView*>("listView");
        ASSERT_NE(view, nullptr);
        // Qt's file model reads the folder in the background, so the rows arrive some time after
        // setDirectory().
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= 3; }, 3000));
        for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
            listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
        Forms::Cancel()(w);
    });
    main->OD.FileName = QString::fromStdString(path);
    main->SB_COR_TOUTClick();
    // Sorted here so that the test does not depend on the order the dialog shows.
    listed.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, (QStringList{"Mixte.Zov", "petit.zov", "TEST.ZOV"}));
}

TEST(TOpenDialog, InitialFolderIsRizeviAtTheRootOrTheCurrentFolder)
{
    QTemporaryDir root;
    // The temporary folder plays the root of the disk. It is still empty, so the current folder is
    // used instead.
    EXPECT_EQ(TOpenDialog::ResolveInitialDir("\\RIZEVI", root.path()), QDir::currentPath());
    QDir(root.path()).mkdir("rizevi");
    // The folder is found although its name is in lower case, and the result has the spelling on
    // disk.
    EXPECT_EQ(TOpenDialog::ResolveInitialDir("\\RIZEVI", root.path()), root.path() + "/rizevi");
    EXPECT_EQ(TOpenDialog::NameFilters("Questionnaire|*.ZOV"), QStringList{"Questionnaire (*.ZOV)"});
}

}  // namespace
