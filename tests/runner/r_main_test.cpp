/*
 * Follows the start page from the command line to the first question. LigneCommande settles the
 * mode, FormShow sets the folders, the start picture and the button's text, and B_DebutClick loads
 * the questionnaire, going back to the open dialog until a load succeeds or Cancel ends the
 * program. The bench's links record their calls in journal, so the order of the steps is checked
 * as well as their effects. FormShow changes the current folder of the whole process, so the tests
 * that call it hold a GardeDossier.
 */
#include "tests/runner/runner_fixture.h"

#include "platform/dir_list.h"
#include "platform/glyph_button.h"
#include "platform/x11/window_frame.h"
#include "runner/r_ouvre.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <fstream>

using banc::Banc;
using banc::GardeDossier;

namespace {

// Writes a BMP whose width alone matters: it tells the tests which of two pictures was loaded. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void Image(const std::string& chemin, int largeur)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(chemin)).path());
    ASSERT_TRUE(QImage(largeur, 10, QImage::Format_RGB32).save(QString::fromStdString(chemin), "BMP"));
}

std::string Courant() { return QDir::currentPath().toStdString(); }

}  // namespace

TEST(LigneCommande, WordsAndMode)
{
    struct Cas {
        QStringList arguments;
        bool evaluation;
        QString premier;
    };
    // Blank words are skipped: with "" and "TEST" the first word is TEST and the mode is
    // evaluation, while " \t" alone counts as no argument. Words after the first real one do not
    // matter.
    const Cas cas[] = {{{}, false, ""},
                       {{""}, false, ""},
                       {{" \t"}, false, ""},
                       {{"/a/TEST.ZOV", "second"}, true, "/a/TEST.ZOV"},
                       {{"", "TEST"}, true, "TEST"}};
    for (const Cas& c : cas) {
        LigneCommande l(c.arguments, "/p");
        EXPECT_EQ(l.Evaluation(), c.evaluation) << c.arguments.join('|').toStdString();
        EXPECT_EQ(l.Premier(), c.premier);
        EXPECT_EQ(l.DossierProgramme(), "/p/");
    }
}

TEST(FormShow, EvaluationModeNamesTheQuestionnaire)
{
    GardeDossier garde;
    struct Cas {
        std::string argument;  // relative to the bench's folder
        std::string nom;
    };
    // An ending of .zov in either case is kept, and any other name gets .ZOV added, even after
    // .TXT. Only GEO.ZOV exists on disk, so "geo" takes its spelling from there and the other
    // names stay as built.
    const Cas cas[] = {{"CLASSE/TEST", "CLASSE/TEST.ZOV"},
                       {"CLASSE/TEST.zov", "CLASSE/TEST.zov"},
                       {"CLASSE/TEST.TXT", "CLASSE/TEST.TXT.ZOV"},
                       {"CLASSE/geo", "CLASSE/GEO.ZOV"}};  // found without regard to case
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.argument);
        // The previous round left the current folder inside its own bench, so each round starts
        // again from the original one.
        QDir::setCurrent(garde.avant);
        Banc b({QString::fromStdString(c.argument), "ignored"});
        QDir().mkpath(QString::fromStdString(b.chemin("CLASSE")));
        zovtest::WriteZov(b.chemin("CLASSE/GEO.ZOV"), zovtest::DefaultQuestions(1));
        // A relative path is taken against the folder the program started in.
        QDir::setCurrent(b.tmp.path());
        b.page->FormShow();
        EXPECT_EQ(b.commun.Q.NomQuestionnaire, b.chemin(c.nom));
        EXPECT_EQ(b.commun.RepQuestionnaire, b.chemin("CLASSE"));
        EXPECT_EQ(Courant(), b.chemin("CLASSE")) << "no start picture: the questionnaire's folder";
        EXPECT_EQ(b.page->B_Debut->text(), "MODE EVALUATION : \"Cliquez\" ici pour commencer");
        // RepProgramme ends with a slash, which programme() does not supply.
        EXPECT_EQ(b.commun.RepProgramme, b.programme().toStdString() + "/");
    }
}

TEST(FormShow, PageButtonAndSplash)
{
    GardeDossier garde;
    Banc b;
    b.page->FormShow();
    EXPECT_EQ(b.page->size(), QSize(640, 480));
    // Leaves a margin of 5 pixels on the left, right and bottom of the 640 by 480 page: 5 + 630 =
    // 635 and 445 + 30 = 475.
    EXPECT_EQ(b.page->B_Debut->geometry(), QRect(5, 445, 630, 30));
    EXPECT_TRUE(b.page->B_Debut->isVisible());
    EXPECT_EQ(b.journal, std::vector<std::string>{"AboutBox"});
    EXPECT_EQ(b.visio.pos(), b.page->pos()) << "the video window sits on the page's corner";
    EXPECT_TRUE(b.page->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(x11::MotifHintsFor(*x11::FrameStyleOf(*b.page)), (x11::MotifHints{0x3, 0, 0}))
        << "nothing to offer";
    EXPECT_EQ(b.page->windowTitle(), "Voltane pour windows");
}

TEST(FormShow, StartPictureAndCurrentFolder)
{
    GardeDossier garde;
    // The values are bits, so Les2 is 1 | 2 and each folder can be tested with & below.
    enum Ou { Aucun = 0, Questionnaire = 1, Programme = 2, Les2 = 3 };
    struct Cas {
        bool evaluation;
        Ou images;
        int largeurVue;  // 0: no picture
        std::string courant;
    };
    // Evaluation mode prefers the picture beside the questionnaire (width 11), then the program's
    // (width 22), and the current folder follows the picture used, or is q when there is none.
    // Learning mode looks only in the program's folder and ends there, picture or not.
    const Cas cas[] = {
        {true, Les2, 11, "q"},          {true, Programme, 22, "programme"},     {true, Aucun, 0, "q"},
        {false, Les2, 22, "programme"}, {false, Questionnaire, 0, "programme"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.evaluation << " " << c.images);
        QDir::setCurrent(garde.avant);
        QTemporaryDir d;
        const QString q = d.path() + "/q/TEST.ZOV";
        Banc b(c.evaluation ? QStringList{q} : QStringList{});
        QDir().mkpath(b.programme());
        QDir().mkpath(d.path() + "/q");
        // One name is in lower case and the other in upper case, so both must be found without
        // regard to case.
        if (c.images & Questionnaire) Image(d.path().toStdString() + "/q/voltane.bmp", 11);
        if (c.images & Programme) Image(b.programme().toStdString() + "/VOLTANE.BMP", 22);
        b.page->FormShow();
        EXPECT_EQ(b.page->Zone_Image->isVisible(), c.largeurVue != 0);
        if (c.largeurVue) {
            EXPECT_EQ(b.page->Zone_Image->pixmap().width(), c.largeurVue);
        }
        const std::string attendu =
            c.courant == "q" ? d.path().toStdString() + "/q" : b.programme().toStdString();
        EXPECT_EQ(Courant(), attendu);
        EXPECT_EQ(b.page->B_Debut->text().startsWith("MODE APPRENTISSAGE"), !c.evaluation);
        EXPECT_TRUE(b.dialogs.boxes.empty());
    }
}

TEST(FormShow, FailuresAreReportedAndTheButtonIsStillShown)
{
    GardeDossier garde;
    {
        Banc b({"/nowhere/at/all/TEST.ZOV"});
        b.page->FormShow();
        ASSERT_EQ(b.dialogs.boxes.size(), 1u);
        EXPECT_EQ(b.dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
        EXPECT_NE(b.dialogs.boxes[0].text.find("/nowhere/at/all"), std::string::npos);
        EXPECT_TRUE(b.page->B_Debut->isVisible());
    }
    {
        Banc b;
        QDir().mkpath(b.programme());
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before FormShow reads them.
        std::ofstream(b.programme().toStdString() + "/VOLTANE.BMP") << "garbage";
        b.page->FormShow();
        ASSERT_EQ(b.dialogs.boxes.size(), 1u);
        EXPECT_NE(b.dialogs.boxes[0].text.find("VOLTANE.BMP"), std::string::npos) << b.dialogs.boxes[0].text;
        EXPECT_FALSE(b.page->Zone_Image->isVisible());
        EXPECT_TRUE(b.page->B_Debut->isVisible());
        EXPECT_EQ(Courant(), b.programme().toStdString());
    }
}

// The pupil's name is asked for before the first question appears, so the sound of that question
// starts after F_ELEVE.
TEST(Debut, StartsTheQuizInOrder)
{
    Banc b;
    zovtest::Question q;
    q.media = "SON.WAV";
    b.Demarre({q, zovtest::Question()});
    EXPECT_EQ(b.journal, (std::vector<std::string>{"F_ELEVE", "Lance_Media"}));
    EXPECT_FALSE(b.page->B_Debut->isVisible());
    EXPECT_TRUE(b.outils->isVisible());
    // QRect's bottom() is the last row inside the rectangle, hence the + 1 to reach the screen
    // height of 768.
    EXPECT_EQ(b.outils->frameGeometry().bottom() + 1, 768) << "at the bottom of the screen";
    EXPECT_EQ(b.commun.Q.NumQuestion, 1);
    EXPECT_EQ(b.commun.NomEleve, "DUPONT         ");
    EXPECT_GT(b.commun.HeureDebut, 0);
    EXPECT_TRUE(b.page->QuizEnCours());
}

// With no file queued in ouvre, the bench's F_Ouvre acts as Cancel. A missing questionnaire leads
// to the dialog without a message, and Cancel then goes straight to Fin.
TEST(Debut, MissingQuestionnaireOpensTheDialogAndCancelEnds)
{
    Banc b({"ABSENT"});
    b.commun.Q.NomQuestionnaire = b.chemin("ABSENT.ZOV");
    b.page->B_DebutClick();
    EXPECT_EQ(b.journal, (std::vector<std::string>{"F_Ouvre", "Fin"}));
    EXPECT_FALSE(b.outils->isVisible());
    EXPECT_FALSE(b.page->QuizEnCours());
    EXPECT_TRUE(b.dialogs.boxes.empty()) << "no message";
    EXPECT_TRUE(QDir(b.tmp.path()).entryList({"*.REP"}).isEmpty()) << "no answer file";
}

TEST(Debut, AFailedLoadOffersTheDialogAgain)
{
    Banc b;
    zovtest::WriteBytes(b.chemin("VIDE.ZOV"), "");
    zovtest::WriteBytes(b.chemin("COURT.ZOV"), std::string(100, 'x'));
    zovtest::WriteZov(b.chemin("BON.ZOV"), zovtest::DefaultQuestions(3));
    // Each F_Ouvre call takes the next of these paths, so two refusals are followed by a good
    // file.
    b.ouvre = {b.chemin("VIDE.ZOV"), b.chemin("COURT.ZOV"), b.chemin("BON.ZOV")};
    b.page->B_DebutClick();
    EXPECT_EQ(b.journal, (std::vector<std::string>{"F_Ouvre", "F_Ouvre", "F_Ouvre", "F_ELEVE"}));
    // Two files are refused but only one box appears. The next test gets this same text from a
    // 100-byte file alone, so the empty VIDE.ZOV brings the dialog back silently.
    EXPECT_EQ(b.dialogs.texts(), std::vector<std::string>{"Erreur en lecture du fichier."});
    EXPECT_EQ(b.commun.Q.NbQuestions, 3);
    EXPECT_EQ(b.outils->NumQst->caption(), "1/3");

    Banc c;
    zovtest::WriteBytes(c.chemin("VIDE.ZOV"), "");
    c.ouvre = {c.chemin("VIDE.ZOV")};
    c.page->B_DebutClick();
    EXPECT_EQ(c.journal, (std::vector<std::string>{"F_Ouvre", "F_Ouvre", "Fin"}))
        << "Cancel ends the program";
    EXPECT_FALSE(c.outils->isVisible());
}

// After a failed load the dialog comes back without the refused file: OK with nothing selected in
// another folder leaves it open rather than loading the refused file again from its old folder.
TEST(Debut, TheDialogAfterAFailedLoadForgetsTheRefusedFile)
{
    GardeDossier garde;
    Banc b;
    const QString programme = b.programme();
    QDir().mkpath(programme + "/VIDE");
    zovtest::WriteBytes(programme.toStdString() + "/COURT.ZOV", std::string(100, 'x'));
    // Set by hand because this test does not call FormShow.
    b.commun.RepProgramme = programme.toStdString() + "/";
    TF_Ouvre ouvre(b.commun, b.dialogs);
    int appels = 0;
    bool resteOuvert = false;
    TF_MAIN::Liens l;
    l.RF_Outils = b.outils.get();
    l.F_Ouvre = [&] {
        ++appels;
        return ouvre.exec() == QDialog::Accepted;
    };
    l.Fin = [&] { b.journal.push_back("Fin"); };
    b.page->Relie(l);
    WhenModal modaux;
    // The callback may run more than once for the same dialog, so appels and resteOuvert decide
    // the step, not the number of callbacks.
    modaux.every([&](QWidget* w) {
        if (w != &ouvre) return;
        if (appels == 1) {
            ouvre.B_OK->click();  // COURT.ZOV, selected as the folder opens
        } else if (appels == 2 && !resteOuvert) {
            ouvre.DLB1->SetDirectory(programme + "/VIDE");
            ouvre.B_OK->click();
            // Must be read before the Cancel click below, which closes the dialog whatever OK did.
            resteOuvert = ouvre.isVisible();
            ouvre.BitBtn1->click();
        } else {
            // Cancels any further appearance, without which exec() would wait for ever and the
            // test would hang.
            ouvre.BitBtn1->click();
        }
    });
    b.page->B_DebutClick();
    EXPECT_EQ(appels, 2);
    EXPECT_TRUE(resteOuvert);
    EXPECT_EQ(b.dialogs.texts(), std::vector<std::string>{"Erreur en lecture du fichier."});
    EXPECT_EQ(b.journal, std::vector<std::string>{"Fin"});
}

TEST(Debut, EnterOnThePagePressesTheStartButton)
{
    GardeDossier garde;
    // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them separately,
    // so both have to be handled.
    for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter}) {
        Banc b;
        b.page->FormShow();
        // A click on the page or its picture gives the page the focus, away from the button.
        b.page->setFocus();
        QTest::keyClick(b.page.get(), touche);
        // No file is queued, so a press that reaches the start button shows as F_Ouvre followed by
        // Fin.
        EXPECT_EQ(b.journal, (std::vector<std::string>{"AboutBox", "F_Ouvre", "Fin"})) << touche;
        EXPECT_FALSE(b.page->B_Debut->isVisible());
    }
}
