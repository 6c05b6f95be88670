/*
 * Drives the dialog that opens a questionnaire as a user would, with clicks and keys, on a real
 * folder tree built afresh for each test. The fixture makes PROG the program folder and shows the
 * dialog before the test body runs. Outcomes are read in three places: the dialog itself, the
 * strings it writes into the shared commun, and the current directory of the process, which
 * follows the opened folder. Boxes land in FakeDialogs, so an empty list means the user was told
 * nothing. The last test goes through exec() instead of show().
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include "helpers.h"
#include "platform/design.h"
#include "platform/dir_list.h"
#include "platform/file_list.h"
#include "platform/glyph_button.h"
#include "platform/speed_button.h"
#include "runner/r_aide.h"
#include "runner/r_imghlp.h"
#include "runner/r_ouvre.h"
#include "tests/support/fake_dialogs.h"

namespace {

class OuvreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prog = QDir(racine.path()).filePath("PROG");
        QDir(racine.path()).mkpath("PROG/GEO");
        QDir(racine.path()).mkpath("PROG/VIDE");
        QDir(racine.path()).mkpath("PROG/.cache");
        // A folder with the questionnaire extension: it must be listed among the folders and stay
        // out of the file list.
        QDir(racine.path()).mkpath("PROG/DOSSIER.ZOV");
        // Only the first three may be listed: the others have another extension, a leading dot
        // that hides them, or no extension at all.
        for (const char* f : {"b.zov", "A.ZOV", "c.Zov", "notes.txt", ".cache.zov", "ZOV"})
            rdtest::EcritFichier(prog + "/" + f, "x");
        for (const char* f : {"PAYS.ZOV", "FLEUVES.ZOV"}) rdtest::EcritFichier(prog + "/GEO/" + f, "x");
        Initialise_Commun(commun, 768);
        commun.RepProgramme = (prog + "/").toStdString();
        dlg.show();
        dlg.activateWindow();
        // Key presses and the hasFocus() check depend on the window being active, so no test
        // starts before that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    QString Courant() const { return QDir::currentPath(); }
    // Selects a folder with a single click, which leaves the open folder as it is. The folder must
    // already have a row; a failed ASSERT here leaves only this helper, and the test goes on.
    void Highlight(const QString& folder)
    {
        const int row = dlg.DLB1->RowOf(folder);
        ASSERT_GE(row, 0) << folder.toStdString();
        const QRect r = dlg.DLB1->visualRect(dlg.DLB1->model()->index(row, 0));
        QTest::mouseClick(dlg.DLB1->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Declared first, so it notes the current directory before the dialog changes it and restores
    // it after everything else is destroyed.
    rdtest::GardeDossier garde;
    QTemporaryDir racine;
    QString prog;
    U_Commun commun;
    FakeDialogs dialogs;
    // Built from commun and dialogs, so it is declared after them and destroyed before them.
    TF_Ouvre dlg{commun, dialogs};
};

}  // namespace

TEST_F(OuvreTest, OpensInTheProgramFolderWithItsSortedQuestionnairesAndTheFirstSelected)
{
    EXPECT_EQ(dlg.windowTitle(), "Ouverture d'un questionnaire");
    EXPECT_EQ(Courant(), prog);
    EXPECT_EQ(dlg.DLB1->Directory(), prog);
    EXPECT_EQ(dlg.FLB1->Names(), (QStringList{"A.ZOV", "b.zov", "c.Zov"}));
    EXPECT_EQ(dlg.FLB1->FileName(), "A.ZOV");
    // The folders from the root down to the program's, then its visible subfolders.
    const int open = dlg.DLB1->RowOf(prog);
    EXPECT_EQ(dlg.DLB1->ItemPath(0), "/");
    EXPECT_EQ(dlg.DLB1->currentRow(), open);
    QStringList subs;
    for (int i = open + 1; i < dlg.DLB1->count(); ++i) subs << QFileInfo(dlg.DLB1->ItemPath(i)).fileName();
    EXPECT_EQ(subs, (QStringList{"DOSSIER.ZOV", "GEO", "VIDE"}));
}

TEST_F(OuvreTest, OkSetsTheFolderAndThePathAndEnds)
{
    dlg.FLB1->SetItemIndex(1);
    QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The folder is stored without a final slash, unlike RepProgramme, which the fixture sets with
    // one.
    EXPECT_EQ(commun.RepQuestionnaire, prog.toStdString());
    EXPECT_EQ(commun.Q.NomQuestionnaire, (prog + "/b.zov").toStdString());
    EXPECT_EQ(Courant(), prog);
}

TEST_F(OuvreTest, EnterOpensTheHighlightedFolderAndSelectsItsFirstQuestionnaire)
{
    Highlight(prog + "/GEO");
    EXPECT_EQ(Courant(), prog) << "a click only highlights";
    QTest::keyClick(dlg.DLB1, Qt::Key_Return);
    EXPECT_EQ(Courant(), prog + "/GEO");
    EXPECT_EQ(dlg.FLB1->Names(), (QStringList{"FLEUVES.ZOV", "PAYS.ZOV"}));
    EXPECT_EQ(dlg.FLB1->FileName(), "FLEUVES.ZOV");
    // Enter on the open folder selects the first questionnaire again and changes nothing else.
    dlg.FLB1->SetItemIndex(1);
    QTest::keyClick(dlg.DLB1, Qt::Key_Return);
    EXPECT_EQ(dlg.FLB1->FileName(), "FLEUVES.ZOV");
    EXPECT_EQ(Courant(), prog + "/GEO");
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(OuvreTest, DoubleClickOpensAFolderAndOkTakesTheListedFolderNotTheHighlightedOne)
{
    const int row = dlg.DLB1->RowOf(prog + "/GEO");
    QTest::mouseDClick(dlg.DLB1->viewport(), Qt::LeftButton, {},
                       dlg.DLB1->visualRect(dlg.DLB1->model()->index(row, 0)).center());
    // The rest means something only if GEO is really open, hence ASSERT.
    ASSERT_EQ(dlg.DLB1->Directory(), prog + "/GEO");
    Highlight(prog);  // the parent, highlighted only
    QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(commun.RepQuestionnaire, (prog + "/GEO").toStdString());
    EXPECT_EQ(commun.Q.NomQuestionnaire, (prog + "/GEO/FLEUVES.ZOV").toStdString());
}

TEST_F(OuvreTest, FolderWithoutQuestionnairesSelectsNothingAndOkStaysOpen)
{
    dlg.DLB1->SetDirectory(prog + "/VIDE");
    EXPECT_EQ(dlg.FLB1->count(), 0);
    EXPECT_EQ(dlg.FLB1->ItemIndex(), -1);
    QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(dlg.FLB1->hasFocus());
    EXPECT_EQ(commun.RepQuestionnaire, (prog + "/VIDE").toStdString()) << "OK writes the folder even so";
    EXPECT_EQ(commun.Q.NomQuestionnaire, "");
}

TEST_F(OuvreTest, AQuestionnaireRemovedSinceTheListWasReadKeepsTheDialogOpen)
{
    // A.ZOV is still listed and selected, as nothing rereads the folder; OK has to notice on disk
    // that it is gone.
    QFile::remove(prog + "/A.ZOV");
    QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(OuvreTest, DoubleClickOnANameEndsWithOk)
{
    // Row 2 is c.Zov while A.ZOV is selected, so the path checked below proves that the
    // double-clicked row is the one taken.
    const QRect r = dlg.FLB1->visualRect(dlg.FLB1->model()->index(2, 0));
    QTest::mouseDClick(dlg.FLB1->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(commun.Q.NomQuestionnaire, (prog + "/c.Zov").toStdString());
}

TEST_F(OuvreTest, EnterInTheFileListDoesNothing)
{
    dlg.FLB1->setFocus();
    QTest::keyClick(dlg.FLB1, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(commun.Q.NomQuestionnaire, "");
}

TEST_F(OuvreTest, EnterPressesTheButtonThatHasTheFocus)
{
    struct Cas {
        GlyphButton* bouton;
        QDialog::DialogCode resultat;
    };
    for (const Cas& c : {Cas{dlg.B_OK, QDialog::Accepted}, Cas{dlg.BitBtn1, QDialog::Rejected}}) {
        // The first pass closes the dialog, so the second needs it shown again.
        dlg.show();
        dlg.FLB1->SetItemIndex(0);
        c.bouton->setFocus();
        QTest::keyClick(c.bouton, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible()) << c.bouton->objectName().toStdString();
        EXPECT_EQ(dlg.result(), c.resultat) << c.bouton->objectName().toStdString();
    }
}

TEST_F(OuvreTest, CaptionsAreNotCutAndKeepTheirCentre)
{
    const design::Scale s;
    // left and width are in design units, which the scale turns into pixels.
    struct Cas {
        QLabel* label;
        int left, width;
    };
    for (const Cas& c : {Cas{dlg.Label2, 53, 78}, Cas{dlg.Label3, 210, 129}}) {
        const std::string nom = c.label->objectName().toStdString();
        EXPECT_LE(c.label->fontMetrics().horizontalAdvance(c.label->text()), c.label->width()) << nom;
        // A label may be wider than its design box to fit the text, provided it grows equally on
        // both sides. For Label2 the centre stays near 53 + 78 / 2 = 92 design units; one pixel is
        // allowed for rounding.
        EXPECT_NEAR(c.label->geometry().center().x(), s.rect(c.left, 5, c.width, 20).center().x(), 1) << nom;
        EXPECT_GE(c.label->x(), 0) << nom;
        EXPECT_LE(c.label->geometry().right(), dlg.width()) << nom;
    }
}

TEST_F(OuvreTest, EscapeAndAnnulerEndWithCancel)
{
    // The key goes to the file list, so this also shows that the list lets Escape through to the
    // dialog.
    QTest::keyClick(dlg.FLB1, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    dlg.show();
    EXPECT_EQ(dlg.BitBtn1->text(), "&Annuler");
    QTest::mouseClick(dlg.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(OuvreTest, ShowingAgainGoesBackToTheProgramFolder)
{
    dlg.DLB1->SetDirectory(prog + "/GEO");
    // The same dialog object is reused: the return to the program folder belongs to showing, not
    // to construction.
    dlg.hide();
    dlg.show();
    EXPECT_EQ(Courant(), prog);
    EXPECT_EQ(dlg.FLB1->FileName(), "A.ZOV");
}

TEST_F(OuvreTest, AFolderThatCannotBeOpenedIsReportedAndChangesNothing)
{
    // Deleted after the list was read, so its row remains and can still be highlighted.
    QDir(prog + "/VIDE").removeRecursively();
    // An unchanged count shows that the failed opening left the folder list as it was.
    const int rows = dlg.DLB1->count();
    Highlight(prog + "/VIDE");
    QTest::keyClick(dlg.DLB1, Qt::Key_Return);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
    EXPECT_NE(dialogs.boxes[0].text.find("VIDE"), std::string::npos);
    EXPECT_EQ(dlg.DLB1->Directory(), prog);
    EXPECT_EQ(dlg.DLB1->count(), rows);
    EXPECT_EQ(Courant(), prog);
}

// The chosen folder stays the current directory, where help pictures are looked for by bare name.
TEST_F(OuvreTest, AfterOkAHelpPictureInTheChosenFolderIsFound)
{
    QImage im(4, 4, QImage::Format_RGB32);
    im.fill(Qt::green);
    ASSERT_TRUE(im.save(prog + "/GEO/carte.bmp", "BMP"));
    ASSERT_TRUE(dlg.DLB1->SetDirectory(prog + "/GEO"));
    QTest::mouseClick(dlg.B_OK, Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);

    zovtest::Question q;
    // The file is saved as carte.bmp, so the lookup must ignore case as well as start from the
    // current directory.
    q.imageAide = "CARTE.BMP";
    auto etat = rdtest::Commun({q});
    TR_ImageHLP image;
    TF_Aide aide(*etat, dialogs, [] {});
    aide.SetImageHLP(&image);
    bool bouton = false;
    // Set up before Demande_Aide, which blocks until its window closes. The button is looked at
    // from inside, while that window is still open, and Escape then ends the wait.
    WhenModal modal([&](QWidget* w) {
        bouton = aide.B_ImageHLP->isVisible();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    aide.Demande_Aide();
    EXPECT_FALSE(modal.timedOut());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(bouton);
    // The 4 x 4 size ties the loaded picture to the one written above.
    EXPECT_EQ(image.Picture().size(), QSize(4, 4));
}

TEST(OuvreModal, ExecWithOkOnTheFirstQuestionnaire)
{
    rdtest::GardeDossier garde;
    QTemporaryDir dir;
    rdtest::EcritFichier(dir.filePath("DEMO.ZOV"), "x");
    U_Commun commun;
    commun.RepProgramme = (dir.path() + "/").toStdString();
    FakeDialogs dialogs;
    TF_Ouvre dlg(commun, dialogs);
    // Must exist before exec(), which returns only once this click has ended the dialog.
    WhenModal modal([&](QWidget*) { QTest::mouseClick(dlg.B_OK, Qt::LeftButton); });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_FALSE(modal.timedOut());
    EXPECT_EQ(commun.Q.NomQuestionnaire, (dir.path() + "/DEMO.ZOV").toStdString());
}
