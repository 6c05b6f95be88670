/*
 * Checks the dialog that asks for the pupil's name, and the masked field inside it. Two checks
 * follow one another: the field refuses to be left while changed and short of required letters,
 * and the dialog then tests the name itself before storing it in NomEleve and allowing itself to
 * close. The fixture works on a shown, active dialog with the focus in the field; the later tests
 * take the field, the name rule and the modal run separately.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <variant>

#include "helpers.h"
#include "platform/glyph_button.h"
#include "platform/mask_edit.h"
#include "runner/r_eleve.h"
#include "tests/support/fake_dialogs.h"

namespace {

// The two refusals are told apart by their text: kNom comes from the name check of the dialog,
// kRefus from the masked field.
const std::string kNom = TF_ELEVE::kMessageNom;
const std::string kRefus = TMaskEdit::kRefusal;

class EleveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Initialise_Commun(commun, 768);
        // A mark that shows whether a refused name has touched the stored one.
        commun.NomEleve = "AVANT";
        dlg.show();
        dlg.activateWindow();
        // Leaving and entering a field happen only in an active window, so without this wait the
        // focus tests would check nothing. A failed assertion here keeps the test body from
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(dlg.ME_ELEVE->hasFocus());
    }
    void Tape(const QString& text) { rdtest::Tape(dlg.ME_ELEVE, text); }
    // Without a widget the key goes to whichever has the focus, as a real key would.
    void Touche(Qt::Key k, QWidget* w = nullptr) { QTest::keyClick(w ? w : QApplication::focusWidget(), k); }
    std::vector<std::string> Boites() const { return dialogs.texts(); }

    U_Commun commun;
    FakeDialogs dialogs;
    // Built from the state and the dialogs above it, so it must stay declared after them.
    TF_ELEVE dlg{commun, dialogs};
};

std::string Espaces(int n) { return std::string(n, ' '); }

}  // namespace

TEST_F(EleveTest, OpensEmptyWithItsFifteenBlanks)
{
    EXPECT_EQ(dlg.windowTitle(), "Saisie du nom et du prénom");
    // text() is what the field shows, with an underscore for each empty position; Text() is its
    // value, which is empty when nothing is filled.
    EXPECT_EQ(dlg.ME_ELEVE->text(), QString(15, u'_'));
    EXPECT_EQ(dlg.ME_ELEVE->Text(), "");
    EXPECT_FALSE(dlg.FormCloseQuery());
}

TEST_F(EleveTest, EnterWithAGoodNameClosesWithTheFifteenPositions)
{
    Tape("dupont");
    EXPECT_EQ(dlg.ME_ELEVE->text(), "DUPONT" + QString(9, u'_')) << "typed letters turn into capitals";
    Touche(Qt::Key_Return);
    EXPECT_TRUE(Boites().empty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The stored name always has the 15 positions: 6 letters and 9 blanks.
    EXPECT_EQ(commun.NomEleve, "DUPONT" + Espaces(9));
}

// Leaving the field by Tab already runs the name check and stores the name, but only the button
// closes the dialog.
TEST_F(EleveTest, TabChecksTheNameThenOkCloses)
{
    Tape("DUPONT JEAN");
    Touche(Qt::Key_Tab);
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(commun.NomEleve, "DUPONT JEAN" + Espaces(4));
    EXPECT_TRUE(dlg.BitBtn1->hasFocus());
    EXPECT_TRUE(dlg.isVisible());
    QTest::mouseClick(dlg.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// Names the field takes but the name check refuses: its message, the field emptied, still open.
TEST_F(EleveTest, RefusedNamesByEnterAndByOk)
{
    // ÉLODIE fills the six required positions, so the field lets it go and the name check refuses
    // the É. DUP fills three: by Enter, which does not leave the field, it meets the name check,
    // but by the button it is stopped first by the field. The empty field is unchanged, so it may
    // be left and is refused by the name check.
    const struct {
        QString typed;
        bool parOk;
    } cases[] = {
        {"", false}, {"ÉLODIE", false}, {"DUP", false}, {"ÉLODIE", true}, {"DUP", true}, {"", true},
    };
    for (const auto& c : cases) {
        dialogs.boxes.clear();
        Tape(c.typed);
        if (c.parOk)
            QTest::mouseClick(dlg.BitBtn1, Qt::LeftButton);
        else
            Touche(Qt::Key_Return, dlg.ME_ELEVE);
        std::vector<std::string> attendu{kNom};
        if (c.parOk && c.typed == "DUP")
            attendu = {kRefus};  // leaving the changed field with empty required positions
        EXPECT_EQ(Boites(), attendu) << c.typed.toStdString() << " ok=" << c.parOk;
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(dlg.ME_ELEVE->hasFocus());
        EXPECT_EQ(commun.NomEleve, "AVANT");
        // Only the name check empties the field; a refusal by the mask keeps what was typed.
        if (attendu[0] == kNom) {
            EXPECT_EQ(dlg.ME_ELEVE->Text(), "") << "the check empties the field";
        }
        // After a refusal by the mask DUP is still there and would be put before the next name.
        dlg.ME_ELEVE->Clear();
    }
}

// The first refusal empties the field, so the second Enter meets an empty name and must be refused
// just the same.
TEST_F(EleveTest, EnterAgainAfterARefusedNameRefusesAgain)
{
    Tape("ÉLODIE");
    EXPECT_EQ(dlg.ME_ELEVE->Text(), "ÉLODIE" + QString(9, u' ')) << "the mask takes accented capitals";
    Touche(Qt::Key_Return, dlg.ME_ELEVE);
    Touche(Qt::Key_Return, dlg.ME_ELEVE);
    EXPECT_EQ(Boites(), (std::vector<std::string>{kNom, kNom}));
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(EleveTest, LeavingAChangedFieldWithMissingLettersIsRefusedByTheField)
{
    Tape("DUP");
    Touche(Qt::Key_Tab, dlg.ME_ELEVE);
    EXPECT_EQ(Boites(), std::vector<std::string>{kRefus}) << "the field refuses before any name check";
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
    EXPECT_TRUE(dlg.ME_ELEVE->hasFocus());
    EXPECT_EQ(dlg.ME_ELEVE->Text(), "DUP" + QString(12, u' ')) << "the field keeps what was typed";
    // Still changed: the next try to leave is refused again; Escape then gives back the empty field.
    Touche(Qt::Key_Tab, dlg.ME_ELEVE);
    EXPECT_EQ(Boites(), (std::vector<std::string>{kRefus, kRefus}));
    // The field was empty when it got the focus, and the refused attempts to leave have not
    // replaced that starting text.
    Touche(Qt::Key_Escape, dlg.ME_ELEVE);
    EXPECT_EQ(dlg.ME_ELEVE->Text(), "");
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(EleveTest, EscapeGivesBackTheTextOfTheFocusAndNeverCloses)
{
    Tape("MARTIN");
    Touche(Qt::Key_Tab, dlg.ME_ELEVE);  // passes, focus on OK
    // Coming back takes MARTIN as the new text to return to, so Escape undoes only the EZ typed
    // after it.
    dlg.ME_ELEVE->setFocus();
    Tape("EZ");  // the cursor stayed behind the name
    EXPECT_EQ(dlg.ME_ELEVE->Text(), "MARTINEZ" + QString(7, u' '));
    Touche(Qt::Key_Escape, dlg.ME_ELEVE);
    EXPECT_EQ(dlg.ME_ELEVE->Text(), "MARTIN" + QString(9, u' '));
    Touche(Qt::Key_Escape, dlg.ME_ELEVE);  // unchanged field: goes to the dialog, which refuses to close
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(EleveTest, AltOWithTheFocusInTheFieldChecksAndCloses)
{
    Tape("ROBERT");
    QTest::keyClick(dlg.ME_ELEVE, Qt::Key_O, Qt::AltModifier);
    // A mnemonic presses its button a moment later.
    QElapsedTimer t;
    t.start();
    while (dlg.isVisible() && t.elapsed() < 2000) QTest::qWait(20);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(commun.NomEleve, "ROBERT" + Espaces(9));
}

// Three ways to end a dialog, accept included, all meet the same refusal, and none of them shows a
// message.
TEST_F(EleveTest, EveryCloseRequestIsRefusedUntilAGoodName)
{
    dlg.close();
    dlg.reject();
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(Boites().empty());
}

TEST_F(EleveTest, OkWithoutTheFocusInTheFieldChecksAChangedName)
{
    Tape("BERNARD");
    Touche(Qt::Key_Tab, dlg.ME_ELEVE);
    ASSERT_TRUE(dlg.BitBtn1->hasFocus());
    // The focus is on the button, so no leaving of the field will check this text; the click has
    // to test it again although BERNARD had passed.
    dlg.ME_ELEVE->SetText("ÉLODIE");  // changed behind the check's back
    dlg.BitBtn1Click();
    EXPECT_EQ(Boites(), std::vector<std::string>{kNom});
    EXPECT_TRUE(dlg.isVisible());
    // Space on the focused button after a passed check closes.
    dlg.ME_ELEVE->setFocus();
    // The refusal emptied the field, so the name is typed again from the first position.
    Tape("BERNARD");
    Touche(Qt::Key_Tab, dlg.ME_ELEVE);
    Touche(Qt::Key_Space, dlg.BitBtn1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(commun.NomEleve, "BERNARD" + Espaces(8));
}

TEST(MaskEdit, PositionsOfTheNameMask)
{
    FakeDialogs dialogs;
    // The mask has 15 positions, six that take letters only and nine that take other characters
    // too. A refused character is skipped without using up a position: from 1A2BCDEFG the digits
    // fall away and A to G fill the first seven.
    const struct {
        QString typed;
        QString text;
    } cases[] = {
        {"dupont", "DUPONT" + QString(9, u' ')},
        {"1A2BCDEFG", "ABCDEFG" + QString(8, u' ')},  // digits refused in positions 1 to 6
        {"ABCDEF123456789XYZ", "ABCDEF123456789"},    // at most 15 positions
        {"ABCDEF é!", "ABCDEF É!" + QString(6, u' ')},
        {"ABCDEF€", "ABCDEF€" + QString(8, u' ')},
        {"ABCDEF\u4E2D", "ABCDEF" + QString(9, u' ')},  // no place in code page 1252
        {"", ""},
    };
    for (const auto& c : cases) {
        TMaskEdit e(dialogs, "!>LLLLLLccccccccc;0;_");
        e.show();
        rdtest::Tape(&e, c.typed);
        EXPECT_EQ(e.Text(), c.text) << c.typed.toStdString();
    }
    TMaskEdit e(dialogs, "!>LLLLLLccccccccc;0;_");
    e.SetText("AB");
    // Backspace empties the position before the cursor and moves nothing: the A goes, the B stays
    // second.
    e.setCursorPosition(1);
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), "_B" + QString(13, u'_'));
    // The value is therefore 14 characters long, not 15: B and the 13 positions after it.
    EXPECT_EQ(e.Text(), "B" + QString(13, u' ')) << "empty positions before the first filled one are dropped";
}

// A selection is edited as a whole: the typed character takes its first position and the other
// selected positions are emptied; Backspace and Delete empty all of them.
TEST(MaskEdit, ASelectionIsEditedWhole)
{
    FakeDialogs dialogs;
    // Positions count from 0. In DUPONT JEAN a selection from 1 of length 3 covers U, P and O:
    // typing x puts X at 1, empties 2 and 3 and leaves the cursor at 2. The blank given through
    // SetText shows as an empty position. Without a selection, Delete at 8 empties the E and does
    // not pull AN to the left.
    const struct {
        int start, length;
        std::variant<Qt::Key, char> action;
        QString shown;
        int cursor;
    } cases[] = {
        {1, 3, 'x', "DX__NT_JEAN____", 2},
        {1, 3, Qt::Key_Delete, "D___NT_JEAN____", 1},
        {1, 3, Qt::Key_Backspace, "D___NT_JEAN____", 1},
        {0, 15, Qt::Key_Delete, QString(15, u'_'), 0},
        {2, 2, '1', "DUPONT_JEAN____", 4},  // refused by the mask: nothing changes
        {8, 0, Qt::Key_Delete, "DUPONT_J_AN____", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        TMaskEdit e(dialogs, "!>LLLLLLccccccccc;0;_");
        e.show();
        e.SetText("DUPONT JEAN");
        e.setSelection(c.start, c.length);
        // An action is either a character to type or a key to press; the variant tells which.
        if (const char* ch = std::get_if<char>(&c.action))
            QTest::keyClicks(&e, QString(QChar(*ch)));
        else
            QTest::keyClick(&e, std::get<Qt::Key>(c.action));
        EXPECT_EQ(e.text(), c.shown);
        EXPECT_EQ(e.cursorPosition(), c.cursor);
    }
    // Shift+Home from the end, then Delete, empties the field.
    TMaskEdit e(dialogs, "!>LLLLLLccccccccc;0;_");
    e.show();
    e.SetText("DUPONT JEAN");
    e.setCursorPosition(15);
    // From position 15 this selects the whole field backwards, with the cursor at its start.
    QTest::keyClick(&e, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(&e, Qt::Key_Delete);
    EXPECT_EQ(e.Text(), "");
    EXPECT_TRUE(e.Modified());
}

TEST(MaskEdit, EscapeGivesBackThePositionsAsTheyWere)
{
    FakeDialogs dialogs;
    QWidget fenetre;
    TMaskEdit e(dialogs, "!>LLLLLLccccccccc;0;_", &fenetre);
    // A second field gives the focus somewhere to go, so that the masked one can be left and
    // entered again.
    QLineEdit autre(&fenetre);
    autre.move(0, 40);
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    e.setFocus();
    rdtest::Tape(&e, "DUPONT JEAN");  // a typed space is a filled position
    // Leaving is allowed, as the six required letters are there; the return then records the
    // positions that Escape has to restore.
    autre.setFocus();
    e.setFocus();
    rdtest::Tape(&e, "NE");
    QTest::keyClick(&e, Qt::Key_Escape);
    // The typed space is still a filled position and not an underscore, so the positions
    // themselves were kept and not just the value.
    EXPECT_EQ(e.text(), "DUPONT JEAN" + QString(4, u'_'));
    EXPECT_FALSE(e.Modified());
}

// What the field shows is what it holds, however the text was edited.
TEST(MaskEdit, EditsBesideTheMaskAreUndone)
{
    FakeDialogs dialogs;
    TMaskEdit e(dialogs, "!>LLLLLLccccccccc;0;_");
    e.show();
    rdtest::Tape(&e, "DUPONT");
    e.setCursorPosition(0);
    // insert() does not pass through the key handling, so the field has to notice the change and
    // put its own text back.
    e.insert("XY");  // as a middle-button paste or a menu does
    EXPECT_EQ(e.text(), "DUPONT" + QString(9, u'_'));
    EXPECT_EQ(e.Text(), "DUPONT" + QString(9, u' '));
    e.selectAll();
    // The same for a deletion that no key has asked for: the full selection is removed and must
    // come back whole.
    e.del();
    EXPECT_EQ(e.text(), "DUPONT" + QString(9, u'_'));
    EXPECT_EQ(e.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(e.acceptDrops());
}

TEST(NomValideTest, FirstSixCapitals)
{
    // Only the first six characters count, so the blanks in DUPONT JEAN do no harm after them
    // while the one in DUP ONT does. The underscore passes like a capital, even six of them;
    // digits, small letters and É do not, nor does a text shorter than six.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"DUPONT", true},   {"DUPONT JEAN    ", true}, {"ABCDE_", true},  {"ABCDE", false},  {"", false},
        {"DUP ONT", false}, {"ABCDE1", false},         {"ÉLODIE", false}, {"dupont", false}, {"______", true},
    };
    for (const auto& c : cases) EXPECT_EQ(TF_ELEVE::NomValide(QString::fromUtf8(c.text)), c.ok) << c.text;
}

TEST(EleveModal, ExecEndsWithOkAndTheName)
{
    U_Commun commun;
    FakeDialogs dialogs;
    TF_ELEVE dlg(commun, dialogs);
    // exec() returns only when the dialog closes, so the typing is prepared beforehand and runs
    // inside it. The field is found by its object name, which must therefore stay ME_ELEVE.
    WhenModal modal([](QWidget* w) {
        auto* e = w->findChild<TMaskEdit*>("ME_ELEVE");
        rdtest::Tape(e, "DURAND");
        QTest::keyClick(e, Qt::Key_Enter);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_FALSE(modal.timedOut());
    EXPECT_EQ(commun.NomEleve, "DURAND" + std::string(9, ' '));
}
