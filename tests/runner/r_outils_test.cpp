/*
 * Drives the tool window through clicks, key presses and direct handler calls, then checks the
 * buttons, the shared state, the recorded calls and the answer files on disk. Each test builds its
 * own Banc, and those that need a running quiz start it with Demarre. Quitting depends on two
 * things prepared beforehand: dialogs.answers for the yes/no questions, and a WhenModal handler
 * for the results window, which would otherwise wait for a user.
 */
#include "tests/runner/runner_fixture.h"

#include "platform/glyph_button.h"
#include "platform/speed_button.h"

#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include <filesystem>

using banc::Banc;

namespace {

// Packs the four enabled flags, then the counter's caption, so that one string comparison covers
// the whole bar: "0111 1/3" means that only the previous button is disabled, on question 1 of 3.
std::string Etat(const TRF_Outils& o)
{
    std::string s;
    for (const SpeedButton* b : {o.SB_Prec, o.SB_Suiv, o.SB_Aide, o.SB_Quit}) s += b->isEnabled() ? '1' : '0';
    return s + " " + o.NumQst->caption().toStdString();
}

// Directory iteration has no specified order, so the names are sorted before tests compare them
// with a literal list. The extension is matched with its case: a file ending in .rep would not be
// listed.
std::vector<std::string> Reponses(const Banc& b)
{
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(b.dossier()))
        if (e.path().extension() == ".REP") n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

}  // namespace

TEST(Outils, MasksAndCounterFollowTheMoves)
{
    enum Action { Suiv, Prec, PageDown, PageUp };
    struct Pas {
        Action action;
        const char* etat;  // prev next help quit, then the counter
    };
    struct Cas {
        int n;
        std::vector<Pas> pas;
    };
    // With a single question, a click on next moves nowhere but still sets the end mask, hence
    // 1011 1/1, while Page Down in the same place leaves 0111 1/1.
    const Cas cas[] = {
        {1, {{Suiv, "1011 1/1"}, {Prec, "0111 1/1"}}},
        {1, {{PageDown, "0111 1/1"}, {PageUp, "0111 1/1"}}},
        {3,
         {{Suiv, "1111 2/3"},
          {Suiv, "1011 3/3"},
          {Suiv, "1011 3/3"},
          {Prec, "1111 2/3"},
          {Prec, "0111 1/3"}}},
        {3, {{PageUp, "0111 1/3"}, {PageDown, "1111 2/3"}, {PageDown, "1011 3/3"}, {PageDown, "1011 3/3"}}},
        {12, {{Suiv, "1111 2/12"}, {Suiv, "1111 3/12"}}},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Demarre(c.n);
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Etat(*b.outils), "0111 1/" + std::to_string(c.n)) << "after the start";
        for (const Pas& p : c.pas) {
            switch (p.action) {
                case Suiv:
                    QTest::mouseClick(b.outils->SB_Suiv, Qt::LeftButton);
                    break;
                case Prec:
                    QTest::mouseClick(b.outils->SB_Prec, Qt::LeftButton);
                    break;
                case PageDown:
                    QTest::keyClick(b.page.get(), Qt::Key_PageDown);
                    break;
                case PageUp:
                    QTest::keyClick(b.page.get(), Qt::Key_PageUp);
                    break;
            }
            // A disabled button takes no click: the previous state stays, as the table expects.
            EXPECT_EQ(Etat(*b.outils), p.etat);
        }
    }
}

TEST(Outils, OneQuestionNextAndPreviousAsHandlers)
{
    Banc b;
    b.Demarre(1);
    // Shown first so that its hiding can be observed: the next handler hides it even when there is
    // no question to move to.
    b.visio.show();
    b.outils->SB_SuivClick();
    EXPECT_EQ(Etat(*b.outils), "1011 1/1") << "next makes no move yet sets 11";
    EXPECT_FALSE(b.visio.isVisible());
    b.outils->SB_PrecClick();
    EXPECT_EQ(Etat(*b.outils), "0111 1/1");
}

TEST(Outils, TwelveQuestionsEnds)
{
    Banc b;
    b.Demarre(12);
    // Eleven presses lead from question 1 to 12. Shift here and Control below show that these
    // modifiers do not stop the page keys.
    for (int i = 0; i < 11; ++i) QTest::keyClick(b.page.get(), Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(Etat(*b.outils), "1011 12/12");
    EXPECT_EQ(b.page->L_Qst->caption(), "Question 12");
    // Tells an ignored key from one that acted: visio stays up when Page Down has nowhere to go
    // and is hidden by the real move of Page Up.
    b.visio.show();
    QTest::keyClick(b.page.get(), Qt::Key_PageDown);
    EXPECT_TRUE(b.visio.isVisible()) << "Page Down on the last question does nothing";
    QTest::keyClick(b.page.get(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Etat(*b.outils), "1111 11/12");
    EXPECT_FALSE(b.visio.isVisible());
}

TEST(Outils, HelpFromButtonAndF1)
{
    Banc b;
    QTest::keyClick(b.page.get(), Qt::Key_F1);
    EXPECT_TRUE(b.journal.empty()) << "F1 before the quiz has started does nothing";
    b.Demarre(2);
    // Drops what the start recorded, so that the exact comparison below counts help requests
    // alone; the A key must add none.
    b.journal.clear();
    QTest::keyClick(b.page.get(), Qt::Key_F1);
    QTest::mouseClick(b.outils->SB_Aide, Qt::LeftButton);
    QTest::keyClick(b.page.get(), Qt::Key_A);
    EXPECT_EQ(b.journal, (std::vector<std::string>{"Aide", "Aide"}));
}

TEST(Outils, HintsAreKeptButNotShown)
{
    Banc b;
    EXPECT_EQ(b.outils->SB_Prec->toolTip(), QString::fromUtf8("Affiche la question précédente"));
    EXPECT_EQ(b.outils->SB_Quit->toolTip(), "Quitte Voltane");
    // The help event is sent straight to the button, without waiting for the hover delay, and
    // still no tip may appear.
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), b.outils->SB_Prec->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(b.outils->SB_Prec, &e);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(b.outils->SB_Prec->normalGlyph().size(), QSize(16, 16));
    EXPECT_EQ(b.outils->SB_Prec->disabledGlyph().size(), QSize(16, 16));
}

TEST(Outils, DialogFrameOnTopWithoutCloseBox)
{
    Banc b;
    EXPECT_EQ(b.outils->minimumSize(), b.outils->maximumSize()) << "not resizable";
    EXPECT_TRUE(b.outils->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(b.outils->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
}

TEST(Outils, CloseRequestsAreRefused)
{
    Banc b;
    b.Demarre(2);
    EXPECT_FALSE(b.outils->close());
    EXPECT_TRUE(b.outils->isVisible());
    EXPECT_FALSE(b.page->close()) << "only the quit sequence closes the page while a quiz runs";
    EXPECT_TRUE(b.commun.Q.Questions);
}

TEST(Outils, QuitInEvaluationMode)
{
    Banc b({"TEST.ZOV"});
    b.Demarre(2);
    QTest::mouseClick(b.page->L_Prop1, Qt::LeftButton);
    // One answer for each press of quit: Non first, then Oui.
    b.dialogs.answers = {false, true};
    WhenModal modaux;
    modaux.every(WhenModal::Accept);

    QTest::mouseClick(b.outils->SB_Quit, Qt::LeftButton);
    EXPECT_TRUE(Reponses(b).empty()) << "Non writes nothing";
    EXPECT_EQ(modaux.seen.size(), 0u);
    const double premiere = b.commun.HeureFin;
    EXPECT_GT(premiere, 0);
    EXPECT_TRUE(b.commun.Q.Questions);

    QTest::qWait(20);
    b.outils->SB_QuitClick();
    EXPECT_GE(b.commun.HeureFin, premiere) << "set again at the next press";
    EXPECT_EQ(Reponses(b), std::vector<std::string>{"DUPONT1.REP"});
    EXPECT_EQ(modaux.seen.size(), 1u) << "the results window";
    EXPECT_EQ(b.commun.C.NbBonnes, 1);
    EXPECT_EQ(b.dialogs.texts(),
              (std::vector<std::string>{"Voulez-vous quitter ?", "Voulez-vous quitter ?"}));
    EXPECT_FALSE(b.commun.Q.Questions) << "the page closed and released the table";
    EXPECT_EQ(b.journal.back(), "Fin");
}

TEST(Outils, QuitInLearningModeCorrectsAtEveryPress)
{
    Banc b;
    b.Demarre(3);
    // In this mode the correction comes before the question, so three presses give three numbered
    // files and three results windows whatever the answers; the final Oui is what ends the quiz.
    b.dialogs.answers = {false, false, true};
    WhenModal modaux;
    modaux.every(WhenModal::Accept);
    b.outils->SB_QuitClick();
    EXPECT_EQ(Reponses(b), std::vector<std::string>{"DUPONT1.REP"}) << "written before the question";
    EXPECT_TRUE(b.commun.Q.Questions) << "Non goes on with the quiz";
    EXPECT_EQ(b.page->L_Qst->caption(), "Question 1");
    b.outils->SB_QuitClick();
    b.outils->SB_QuitClick();
    EXPECT_EQ(Reponses(b), (std::vector<std::string>{"DUPONT1.REP", "DUPONT2.REP", "DUPONT3.REP"}));
    EXPECT_EQ(modaux.seen.size(), 3u);
    EXPECT_FALSE(b.commun.Q.Questions);
    EXPECT_EQ(b.journal.back(), "Fin");
}

TEST(Outils, AFailedCorrectionStillShowsTheResults)
{
    Banc b({"X"});
    b.Demarre(1);
    QTest::mouseClick(b.page->L_Prop1, Qt::LeftButton);
    // Points the answers at a folder that does not exist, so the correction fails although a
    // proposal was chosen. The method is then called directly, hence no quit question among the
    // texts.
    b.commun.RepQuestionnaire = b.chemin("absent");
    int vus = 0;
    QString note;
    WhenModal modaux;
    modaux.every([&](QWidget* w) {
        if (auto* r = qobject_cast<TR_FRESULT*>(w)) {
            // The mark is read while the window is open; the click on its button then ends the
            // modal loop, which would otherwise never return to the test.
            ++vus;
            note = r->L_note->caption();
            r->BitBtn1->click();
        }
    });
    b.outils->Corrige_Réponses();
    EXPECT_EQ(b.dialogs.texts(), std::vector<std::string>{"Erreur dans la procédure \"Corrige_Réponses\""});
    EXPECT_EQ(b.dialogs.boxes[0].kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(vus, 1);
    EXPECT_EQ(note, " 0.00") << "the counts stay at zero";
}

// On Linux ':' and '\' are letters of a file name: the questionnaire's folder is found at '/' only,
// while names in its records keep the original rule ("C:\Z\PIC.BMP" is PIC.BMP beside it).
TEST(Outils, AQuestionnaireNamedWithColonAndBackslashKeepsItsAnswersBesideIt)
{
    GardeDossier garde;
    QTemporaryDir d;
    const std::string dossier = d.path().toStdString() + "/6e:a\\b";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dossier)));
    QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(dossier + "/PIC.BMP"), "BMP");
    auto qs = zovtest::DefaultQuestions(2);
    // Names inside the record lose their drive and folder parts, so the page must look for PIC.BMP
    // and SON.WAV beside the questionnaire.
    qs[0].imageQst = "C:\\Z\\PIC.BMP";
    qs[0].media = "A:SON.WAV";
    zovtest::WriteZov(dossier + "/maths:6e\\1.ZOV", qs);

    // The name is given without its extension; FormShow is expected to complete it to .ZOV.
    Banc b({QString::fromStdString(dossier + "/maths:6e\\1")});
    b.page->FormShow();
    EXPECT_EQ(b.commun.Q.NomQuestionnaire, dossier + "/maths:6e\\1.ZOV");
    EXPECT_EQ(b.commun.RepQuestionnaire, dossier);
    b.page->B_DebutClick();
    ASSERT_EQ(b.commun.Q.NbQuestions, 2);
    EXPECT_TRUE(b.page->Zone_Image->isVisible());
    EXPECT_EQ(b.medias, std::vector<std::string>{dossier + "/SON.WAV"});

    QTest::mouseClick(b.page->L_Prop1, Qt::LeftButton);
    b.dialogs.answers = {true};
    WhenModal modaux;
    modaux.every(WhenModal::Accept);
    b.outils->SB_QuitClick();
    EXPECT_EQ(b.dialogs.texts(), std::vector<std::string>{"Voulez-vous quitter ?"});
    // The first line is the padded name, 15 characters and a line break, so it fills bytes 0 to
    // 16. Searching from 17 finds the break that ends the second line, and adding 2 keeps that
    // break.
    const std::string rep = zovtest::ReadBytes(dossier + "/DUPONT1.REP");
    EXPECT_EQ(rep.substr(0, rep.find("\r\n", 17) + 2), "DUPONT         \r\nmaths:6e\\1.ZOV\r\n");
}
