/*
 * Drives the main form's printing commands from the click to the recorded print jobs: print all
 * answer files of a questionnaire, print one picked from a list, and print the one on screen. The
 * file and list dialogs are modal, so their answers are queued in a WhenModal script before the
 * click that opens them. The fixture writes a two-question TEST.ZOV and notes the cursor at each
 * printed line, which lets a test check both what was printed and that the hourglass was showing
 * meanwhile.
 */
#include <QCursor>
#include <QDir>
#include <map>

#include "platform/core/dosnames.h"
#include "tests/review/form_fixture.h"

namespace {

using reviewtest::Forms;
using reviewtest::Q;

const std::string kErreurImpression = "Erreur dans la procédure \"Corrige_Imprime\"";

struct Impression : Forms {
    std::string path;
    std::vector<bool> hourglass;  // the cursor at each printed line

    void SetUp() override
    {
        Forms::SetUp();
        path = zov("TEST.ZOV", {Q("Q1", 8, {1}), Q("Q2", 8, {2})});
        // The hook runs inside the printing call, the only moment when the hourglass can be
        // observed, since it must be gone once the click returns.
        printer.onText = [this](const RecordingPrinter::Op&) {
            const QCursor* c = QApplication::overrideCursor();
            hourglass.push_back(c && c->shape() == Qt::WaitCursor);
        };
    }
    void allHourglass() const
    {
        // Without this check the loop would pass on a run that printed nothing.
        EXPECT_FALSE(hourglass.empty());
        for (bool h : hourglass) EXPECT_TRUE(h);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // The job title is the pupil's name, so this list tells whose reports were printed and in what
    // order.
    std::vector<std::string> titles() const
    {
        std::vector<std::string> t;
        for (const auto& j : printer.jobs) {
            EXPECT_TRUE(j.ended);
            t.push_back(j.title);
        }
        return t;
    }
};

// An answer file belongs to the questionnaire named inside it, compared without regard to case:
// test.zov counts as TEST.ZOV. AUTRE1.REP names another one and is passed over without a message.
TEST_F(Impression, PrintAllPrintsEachFileOfTheQuestionnaireInDirectoryOrder)
{
    rep("ALBERT1.REP", "ALBERT", "TEST.ZOV", "\x01\x02");
    rep("AUTRE1.REP", "AUTRE", "AUTRE.ZOV", "\x01\x02");
    rep("zoe1.rep", "ZOE", "test.zov", std::string("\x0D\x1A", 2));
    rep("MARTIN1.REP", "MARTIN", "TEST.ZOV", std::string(2, '\0'));
    // A folder matches *.REP but cannot be read as an answer file. It causes the one box expected
    // below, and the run goes on to the next entry.
    QDir(QString::fromStdString(d.path(""))).mkdir("DOSSIER.REP");
    std::vector<std::string> expected;
    // The order of a directory depends on the file system, so it is taken from the same kind of
    // listing instead of being written out here.
    for (const auto& e : dosnames::ListMatching(d.path(""), "*.REP"))
        if (e == "ALBERT1.REP" || e == "zoe1.rep" || e == "MARTIN1.REP")
            expected.push_back(e == "ALBERT1.REP" ? "ALBERT" : e == "zoe1.rep" ? "ZOE" : "MARTIN");

    WhenModal script;
    script.then(Forms::Choose(path));
    main->SB_COR_TOUTClick();
    EXPECT_TRUE(script.handled());
    EXPECT_EQ(titles(), expected);
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Impossible d'ouvrir le fichier. Passage au suivant..."});
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
    allHourglass();

    // The file with masks CR and EOF prints its own chosen proposals for both questions.
    for (const auto& j : printer.jobs) {
        if (j.title != "ZOE") continue;
        std::vector<std::string> chosen;
        for (const auto& t : j.textLines())
            if (t.rfind("Bon", 0) == 0 || t.rfind("Mauvais", 0) == 0) chosen.push_back(t);
        EXPECT_EQ(chosen, (std::vector<std::string>{"Bon     : P1", "Mauvais : P3", "Mauvais : P4",
                                                    "Bon     : P2", "Mauvais : P4", "Mauvais : P5"}));
    }
    // The counts are those of the last report.
    const std::map<std::string, int> bonnes = {{"ALBERT", 2}, {"ZOE", 2}, {"MARTIN", 0}};
    // Which report comes last depends on the listing, hence the lookup. MARTIN chose nothing and
    // so has no right answer.
    EXPECT_EQ(commun.C.NbBonnes, bonnes.at(expected.back()));
}

TEST_F(Impression, PrintAllAgainStartsFromTheQuestionnaireChosenLast)
{
    WhenModal script;
    QString dir;
    QStringList selected;
    // The second dialog is inspected while it is open, then cancelled, so the second click prints
    // nothing either.
    script.then(Forms::Choose(path)).then([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        dir = fd->directory().absolutePath();
        selected = fd->selectedFiles();
        Forms::Cancel()(w);
    });
    main->SB_COR_TOUTClick();  // no answer file: nothing printed, nothing said
    main->SB_COR_TOUTClick();
    EXPECT_TRUE(script.handled());
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(dialogs.boxes.empty());
    // Passing both sides through absolutePath keeps a trailing slash from making equal folders
    // look different.
    EXPECT_EQ(dir, QDir(QString::fromStdString(d.path(""))).absolutePath());
    EXPECT_TRUE(selected.contains(QString::fromStdString(path))) << selected.join(",").toStdString();
}

// One box per file shows that the loop carries on after a failure, and the hourglass must still be
// taken away at the end.
TEST_F(Impression, PrintAllGoesOnAfterAFailedReport)
{
    rep("A1.REP", "A", "TEST.ZOV", "\x01\x02");
    rep("B1.REP", "B", "TEST.ZOV", "\x01\x02");
    printer.failBegin = true;
    WhenModal script;
    script.then(Forms::Choose(path));
    main->SB_COR_TOUTClick();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{kErreurImpression, kErreurImpression}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The empty file fails to load without a box, and neither command may add one. A1.REP names this
// questionnaire, so a command that went on regardless would have a file to work on.
TEST_F(Impression, QuestionnaireThatDoesNotLoadEndsBothCommandsWithoutTheirOwnMessage)
{
    zovtest::WriteBytes(d.path("VIDE.ZOV"), "");
    rep("A1.REP", "A", "VIDE.ZOV", "");
    WhenModal script;
    // One answer for each command; a list dialog must not follow, as nothing was loaded.
    script.then(Forms::Choose(d.path("VIDE.ZOV"))).then(Forms::Choose(d.path("VIDE.ZOV")));
    main->SB_COR_TOUTClick();
    main->SB_CORClick();
    EXPECT_TRUE(script.handled());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(Impression, PrintOnePrintsThePickedFile)
{
    rep("ALBERT1.REP", "ALBERT", "TEST.ZOV", "\x01\x02");
    rep("BERNARD1.REP", "BERNARD", "TEST.ZOV", "\x03\x02", "1");
    WhenModal script;
    // Rows count from 0, so row 1 is BERNARD1.REP.
    script.then(Forms::Choose(path)).then(Forms::ListOk(1));
    main->SB_CORClick();
    EXPECT_TRUE(script.handled());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(titles(), std::vector<std::string>{"BERNARD"});
    // Masks 3 and 2 against P1 and P2 give two right and one wrong. With two questions a wrong
    // answer costs 10 and the help request 0.5: 20 - 10 - 0.5 = 9.50.
    EXPECT_EQ(printer.jobs[0].textLines().back(), "Note proposée :  9.50");
    EXPECT_EQ(commun.NomReponses, "BERNARD1.REP");
    allHourglass();
    // Printing a picked file must not leave the answers panel showing on the form.
    EXPECT_TRUE(main->Panel->isHidden());
}

// Here the user picked the file, so a mismatch gets a box, whereas printing all skips such a file
// silently.
TEST_F(Impression, PrintOneRefusesAnotherQuestionnairesFileAndAnEmptyFolder)
{
    rep("AUTRE1.REP", "AUTRE", "AUTRE.ZOV", "\x01\x02");
    WhenModal script;
    script.then(Forms::Choose(path)).then(Forms::ListOk());
    main->SB_CORClick();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Correspondance des fichiers ZOV et REP incorrecte"});

    QDir(QString::fromStdString(d.path(""))).mkdir("vide");
    const std::string vide = d.path("vide/VIDE.ZOV");
    zovtest::WriteZov(vide, {Q("Q1", 2, {1})});
    // Removes the refusal just checked, so that the later check covers the empty folder alone.
    dialogs.boxes.clear();
    // Starts at -1 because 0 is the expected result: an untouched value would otherwise pass.
    int count = -1;
    script.then(Forms::Choose(vide)).then([&](QWidget* w) {
        // Accepting a list with no rows has to end the command without a message or a job.
        count = qobject_cast<TListe_REP*>(w)->Liste_R->count();
        Forms::ListOk()(w);
    });
    main->SB_CORClick();
    EXPECT_TRUE(script.handled());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(Impression, PrintTheFileOnScreenLeavesTheCursorAlone)
{
    // Printing from the screen uses what is already loaded, so the questionnaire, the answer
    // file's name and the display must be set up in this order before the click.
    commun.Q.NomQuestionnaire = path;
    ASSERT_TRUE(Lit_Questionnaire(commun.Q, dialogs));
    rep("A1.REP", "A", "TEST.ZOV", "\x01\x02");
    commun.NomReponses = "A1.REP";
    main->Affiche_Reponses();
    // Stands for a cursor already in place. It must be neither covered by an hourglass nor removed
    // by a restore that has no matching set.
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    main->SBPrintClick();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // Override cursors belong to the whole application, so this one would otherwise remain for the
    // tests that follow.
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(titles(), std::vector<std::string>{"A"});
}

}  // namespace
