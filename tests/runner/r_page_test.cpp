/*
 * Checks how the page turns a question record into widgets and writes the widgets back into the
 * record. A test describes its questions, starts the quiz, then compares labels, picture zone and
 * played media with what was described or with the record that R() returns. Clicking a proposal
 * makes the page store itself, so several tests click only to trigger that write-back. Going to
 * the next question and back shows what survives a change of question. Damaged records, missing
 * pictures or a named pipe must lead to replaced values or an error box while the rest of the
 * layout is still completed.
 */
#include "tests/runner/runner_fixture.h"

#include "platform/fonts.h"
#include "tests/runner/wmf_bytes.h"
#include "tests/support/fifo_guard.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <cstring>
#include <fstream>

using banc::Banc;
using zovtest::Question;

namespace {

// On screen the mark of a chosen proposal is the character U+00AE; in the record it is the single
// byte Marque in front of the text, and in UTF-8 test strings the two bytes C2 AE.
const QString kMarque = QString(QChar(char16_t(0x00AE)));

// A question whose fields carry recognisable values, so that a swapped field shows. Fonts are
// given as colour, height, face, pitch, size and style; positions as left, top, width and height.
Question Riche()
{
    Question q("Quelle est la capitale ?");
    // The height -99 disagrees with the size of 12 points, which lets the layout test see that the
    // size wins.
    q.policeQst = {0x00008000, -99, "Arial", 2, 12, 1 | 2};
    q.couleurQst = 0x000000FF;
    q.posQst = {10, 15, 300, 70};
    q.couleurFond = 0x00C08040;
    q.policeProp = {0x00800000, 7, "Times New Roman", 1, 14, 4};
    q.couleurProp = -16;
    // The empty third text sits between filled ones, so hiding must follow each text and not a
    // count of proposals.
    q.propositions({"Paris", "Lyon", "", "Lille"}, {1});
    q.prop(2).pos = {100, 200, 150, 45};
    return q;
}

}  // namespace

TEST(Page, LaysTheRecordOut)
{
    Banc b;
    b.Demarre({Riche()});
    TF_MAIN& p = *b.page;
    const int ppi = b.page->L_Qst->logicalFont().ppi();

    EXPECT_EQ(p.Couleur(), 0x00C08040);
    // Record colours keep red in the low byte: 0x00C08040 is red 40, green 80 and blue C0 in
    // hexadecimal.
    EXPECT_EQ(p.palette().color(QPalette::Window), QColor(0x40, 0x80, 0xC0));
    EXPECT_EQ(p.L_Qst->caption(), QString::fromUtf8("Quelle est la capitale ?"));
    EXPECT_EQ(p.L_Qst->geometry(), QRect(10, 15, 300, 70));
    EXPECT_EQ(p.L_Qst->color(), 0x000000FF);
    EXPECT_FALSE(p.L_Qst->transparent());
    // The point size decides; the stored height becomes the one derived from it.
    const fonts::LogicalFont& fq = p.L_Qst->logicalFont();
    EXPECT_EQ(fq.size(), 12);
    EXPECT_EQ(fq.height(), fonts::HeightForPoints(12, ppi));
    EXPECT_EQ(fq.name(), "Arial");
    EXPECT_EQ(fq.pitch(), 2);
    EXPECT_EQ(fq.style(), 3);
    EXPECT_EQ(fq.color(), 0x00008000);

    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        Label* l = p.L_Prop(k);
        EXPECT_TRUE(l->transparent());
        EXPECT_EQ(l->color(), -16);
        EXPECT_EQ(l->logicalFont().size(), 14);
        EXPECT_EQ(l->logicalFont().style(), 4);
        EXPECT_EQ(l->logicalFont().color(), 0x00800000);
        EXPECT_EQ(l->isVisible(), k == 1 || k == 2 || k == 4) << "shown exactly when its text is not empty";
        EXPECT_EQ(l->hint(), QString::fromUtf8("\"Cliquez\" pour valider la réponse"));
        // Cursors made from pictures share one shape value in Qt, so the hot spot serves to tell
        // which one was set.
        EXPECT_EQ(l->cursor().hotSpot(), QPoint(11, 0)) << "the hand";
    }
    EXPECT_EQ(p.L_Prop2->caption(), "Lyon");
    EXPECT_EQ(p.L_Prop2->geometry(), QRect(100, 200, 150, 45));
    EXPECT_TRUE(p.L_Qst->isVisible());
    EXPECT_FALSE(p.Zone_Image->isVisible());
    EXPECT_EQ(b.outils->NumQst->caption(), "1/1");
}

TEST(Page, QuestionLabelIsShownAndClickableWithoutText)
{
    Banc b;
    Question q("");
    q.media = "SON.WAV";
    b.Demarre({q});
    EXPECT_TRUE(b.page->L_Qst->isVisible());
    // Showing the question has already played the sound; the list is emptied so that the click
    // alone is counted.
    b.medias.clear();
    QTest::mouseClick(b.page->L_Qst, Qt::LeftButton);
    EXPECT_EQ(b.medias.size(), 1u);
    // This click stores the whole page. Unlike a proposal, the question label must stay visible
    // when its text is empty.
    QTest::mouseClick(b.page->L_Prop1, Qt::LeftButton);
    EXPECT_TRUE(b.page->L_Qst->isVisible()) << "storing the page never hides the question label";
}

TEST(Page, MediaCursorAndHint)
{
    struct Cas {
        const char* media;
        QPoint hotSpot;  // (0, 0) with the arrow
        bool hint;
    };
    // The rows fit a case-sensitive look at the three characters after the first dot, or at the
    // first three when there is no dot: WAVE gives WAV and gets the sound cursor, A.B.WAV gives
    // B.W and gets none.
    const Cas cas[] = {
        {"SON.WAV", {15, 15}, true}, {"MUSIQUE.MID", {15, 15}, true},
        {"WAVE", {15, 15}, true},    {"FILM.AVI", {16, 16}, true},
        {"A.MOV", {16, 16}, true},   {"A.FLI", {16, 16}, true},
        {"A.MMM", {16, 16}, true},   {"film.avi", {}, false},
        {"son.wav", {}, false},      {"", {}, false},
        {"A.B.WAV", {}, false},      {"IMAGE.BMP", {}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.media);
        Banc b;
        Question q;
        q.media = c.media;
        b.Demarre({q});
        const QCursor cur = b.page->L_Qst->cursor();
        if (c.hotSpot.isNull())
            EXPECT_EQ(cur.shape(), Qt::ArrowCursor);
        else
            EXPECT_EQ(cur.hotSpot(), c.hotSpot);
        EXPECT_EQ(b.page->L_Qst->showHint(), c.hint);
        // The hint text is the same in each row; showHint is what differs.
        EXPECT_EQ(b.page->L_Qst->hint(), QString::fromUtf8("\"Cliquez\" pour relancer le média"));
    }
}

TEST(Page, MediaPlaysAtEveryDisplayAndOnAClickOfTheText)
{
    Banc b;
    std::vector<Question> qs = zovtest::DefaultQuestions(2);
    qs[0].media = "film.avi";  // no cursor, yet it plays
    // The plays add up to 1 at the start, 2 after the click, still 2 throughout question 2, and 3
    // when question 1 is shown again.
    b.Demarre(qs);
    const std::string film = b.chemin("film.avi");
    EXPECT_EQ(b.medias, std::vector<std::string>{film});
    QTest::mouseClick(b.page->L_Qst, Qt::LeftButton);
    EXPECT_EQ(b.medias.size(), 2u);
    b.outils->SB_SuivClick();
    EXPECT_EQ(b.medias.size(), 2u) << "question 2 has no media";
    QTest::mouseClick(b.page->L_Qst, Qt::LeftButton);
    EXPECT_EQ(b.medias.size(), 2u) << "an empty media name plays nothing";
    b.outils->SB_PrecClick();
    EXPECT_EQ(b.medias, (std::vector<std::string>{film, film, film}));
}

TEST(Page, MediaIsPlayedAfterThePageIsComplete)
{
    Banc b;
    Question q;
    q.media = "SON.WAV";
    bool complet = false;
    TF_MAIN::Liens l;
    l.RF_Outils = b.outils.get();
    // Samples the page at the moment of the play, since a check made after Demarre could not tell
    // which came first.
    l.Lance_Media = [&](const std::string&) {
        complet = b.page->L_Prop1->isVisible() && b.outils->NumQst->caption() == "1/1";
    };
    b.page->Relie(l);
    b.Demarre({q});
    EXPECT_TRUE(complet);
}

TEST(Page, ClicksToggleTheMarkAndStoreIt)
{
    Banc b;
    Question q;
    // The literal is split because D is a hexadecimal digit: written together, \xAED would be read
    // as a single escape.
    q.prop(3).texte =
        "\xC2\xAE"
        "D\xC3\xA9j\xC3\xA0 choisie";  // stored chosen before any click
    b.Demarre({q, Question()});
    EXPECT_EQ(b.page->L_Prop3->caption(), kMarque + QString::fromUtf8("Déjà choisie"));

    QTest::mouseClick(b.page->L_Prop2, Qt::LeftButton);
    EXPECT_EQ(b.page->L_Prop2->caption(), kMarque + "Proposition 2");
    // Props counts from 0 and the labels from 1, so L_Prop2 is Props[1].
    EXPECT_EQ(b.R().Props[1].Texte.first(), Marque);
    QTest::mouseClick(b.page->L_Prop3, Qt::LeftButton);
    EXPECT_EQ(b.Texte(3), "Déjà choisie");

    // Away and back: the marks are shown again.
    b.outils->SB_SuivClick();
    EXPECT_EQ(b.page->L_Prop2->caption(), "Proposition 2");
    b.outils->SB_PrecClick();
    EXPECT_EQ(b.page->L_Prop2->caption(), kMarque + "Proposition 2");

    QTest::mouseClick(b.page->L_Prop2, Qt::LeftButton);
    EXPECT_EQ(b.Texte(2), "Proposition 2") << "two clicks give back the text";
}

TEST(Page, StoringThePageWritesBackWhatItTookExceptTheHeights)
{
    Banc b;
    Question q = Riche();
    q.aide = "Une aide";
    q.media = "SON.WAV";
    q.imageAide = "AIDE.BMP";
    b.Demarre({q});
    TQuestion avant = b.R();
    QTest::mouseClick(b.page->L_Prop4, Qt::LeftButton);
    TQuestion attendu = avant;
    attendu.Props[3].Texte = std::string(1, Marque) + "Lille";
    // The stored height is the one the label derived from the point size, not the -99 of the file,
    // so the expected value is taken from the label.
    attendu.PoliceQst.Height = static_cast<std::int16_t>(b.page->L_Qst->logicalFont().height());
    attendu.PoliceProp.Height = static_cast<std::int16_t>(b.page->L_Prop1->logicalFont().height());
    // Bytes behind each text have no meaning; compare the fields.
    const TQuestion& r = b.R();
    EXPECT_EQ(r.Texte.view(), attendu.Texte.view());
    EXPECT_EQ(r.Aide.view(), "Une aide");
    EXPECT_EQ(r.Media.view(), "SON.WAV");
    EXPECT_EQ(r.ImageAide.view(), "AIDE.BMP");
    EXPECT_EQ(r.ImageQst.view(), "");
    EXPECT_EQ(r.CouleurFond, attendu.CouleurFond);
    EXPECT_EQ(r.CouleurQst, attendu.CouleurQst);
    EXPECT_EQ(r.CouleurProp, attendu.CouleurProp);
    EXPECT_EQ(std::memcmp(&r.PosQst, &attendu.PosQst, sizeof r.PosQst), 0);
    // Each stored font is paired with its expected one by comparing addresses, so both go through
    // the same checks.
    for (const auto* p : {&r.PoliceQst, &r.PoliceProp}) {
        const TPolice& a = p == &r.PoliceQst ? attendu.PoliceQst : attendu.PoliceProp;
        EXPECT_EQ(p->Color, a.Color);
        EXPECT_EQ(p->Height, a.Height);
        EXPECT_EQ(p->Name.view(), a.Name.view());
        EXPECT_EQ(p->Pitch, a.Pitch);
        EXPECT_EQ(p->Size, a.Size);
        EXPECT_EQ(p->Style, a.Style);
    }
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(r.Props[k].Texte.view(), attendu.Props[k].Texte.view());
        EXPECT_EQ(r.Props[k].Left, attendu.Props[k].Left);
        EXPECT_EQ(r.Props[k].Top, attendu.Props[k].Top);
        EXPECT_EQ(r.Props[k].Width, attendu.Props[k].Width);
        EXPECT_EQ(r.Props[k].Height, attendu.Props[k].Height);
        EXPECT_EQ(r.Props[k].Juste, attendu.Props[k].Juste);
    }
}

TEST(Page, EmptyFontNameKeepsTheFaceAndStoresIt)
{
    Banc b;
    Question q;
    q.policeProp.name = "";
    b.Demarre({q});
    EXPECT_EQ(b.page->L_Prop1->logicalFont().name(), "Times New Roman");
    // The click stores the page, and the face the label really uses is written where the record
    // had an empty name.
    QTest::mouseClick(b.page->L_Prop1, Qt::LeftButton);
    EXPECT_EQ(b.R().PoliceProp.Name.view(), "Times New Roman");
}

TEST(Page, FullLengthProposalSurvivesItsMark)
{
    Banc b;
    const std::string cent(100, 'x');
    Question q;
    // The text fills the 100 characters of its field, so the mark leaves no room for the last one:
    // mark and 99 x fill the field and Z would be the 101st. It must still come back after a
    // change of question and after the mark is removed.
    q.prop(1).texte = cent.substr(0, 99) + "Z";
    b.Demarre({q, Question()});
    QTest::mouseClick(b.page->L_Prop1, Qt::LeftButton);
    EXPECT_EQ(b.R().Props[0].Texte.first(), Marque) << "still counted as chosen";
    EXPECT_EQ(b.page->L_Prop1->caption().size(), 101);
    b.outils->SB_SuivClick();
    b.outils->SB_PrecClick();
    EXPECT_EQ(b.page->L_Prop1->caption(), kMarque + QString::fromStdString(cent.substr(0, 99) + "Z"));
    QTest::mouseClick(b.page->L_Prop1, Qt::LeftButton);
    EXPECT_EQ(b.Texte(1), cent.substr(0, 99) + "Z");
}

TEST(Page, InvalidValuesAreReplacedNotHalfLaidOut)
{
    Banc b;
    Question q;
    q.couleurFond = 0x03000000;
    q.couleurQst = -22;
    q.policeQst.color = 0x7FFFFFFF;
    q.policeQst.pitch = 9;
    q.couleurProp = 0x05000000;
    // The first byte of a text field is its length. It is set to 200 and 255 in fields that hold
    // 100 characters, so both captions must come out at 100.
    std::string octets = zovtest::RecordBytes(q);
    octets[0] = static_cast<char>(200);    // question text longer than its capacity
    octets[474] = static_cast<char>(255);  // proposal 1 likewise
    zovtest::WriteBytes(b.chemin("BAD.ZOV"), octets);
    // Repeats the steps of Demarre by hand, because Demarre would write the questions anew and
    // lose the patched bytes.
    b.commun.Q.NomQuestionnaire = b.chemin("BAD.ZOV");
    b.commun.RepQuestionnaire = b.dossier();
    b.page->B_DebutClick();
    ASSERT_EQ(b.commun.Q.NbQuestions, 1);

    EXPECT_EQ(b.page->Couleur(), colors::clBtnFace);
    EXPECT_EQ(b.page->L_Qst->color(), colors::clBtnFace);
    EXPECT_EQ(b.page->L_Qst->logicalFont().color(), colors::clBlack);
    EXPECT_EQ(b.page->L_Qst->logicalFont().pitch(), 0);
    EXPECT_EQ(b.page->L_Prop1->color(), colors::clBtnFace);
    EXPECT_EQ(b.page->L_Qst->caption().size(), 100);
    EXPECT_EQ(b.page->L_Prop1->caption().size(), 100);

    // Storing the page must put valid values into the record too, not just on the screen.
    QTest::mouseClick(b.page->L_Prop2, Qt::LeftButton);
    const TQuestion& r = b.R();
    EXPECT_TRUE(r.Texte.valid());
    EXPECT_TRUE(r.Props[0].Texte.valid());
    EXPECT_TRUE(colors::IsValid(r.CouleurFond));
    EXPECT_TRUE(colors::IsValid(r.PoliceQst.Color));
    EXPECT_LE(r.PoliceQst.Pitch, 2);
}

TEST(Page, Pictures)
{
    Banc b;
    // Lower case on disk but upper case in the record, which matters on a case-sensitive file
    // system.
    QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(b.chemin("pic.bmp")), "BMP");
    {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the page opens the file.
        std::ofstream(b.chemin("CASSE.BMP")) << "not a bitmap";
    }
    std::vector<Question> qs = zovtest::DefaultQuestions(4);
    qs[0].imageQst = "PIC.BMP";      // found without regard to case
    qs[1].imageQst = "MANQUE.BMP";   // missing
    qs[2].imageQst = "A:\\PIC.BMP";  // a folder part is dropped
    qs[3].imageQst = "CASSE.BMP";    // there, but no picture
    b.Demarre(qs);
    EXPECT_TRUE(b.page->Zone_Image->isVisible());
    EXPECT_EQ(b.page->Zone_Image->pixmap().size(), QSize(40, 30));
    EXPECT_TRUE(b.dialogs.boxes.empty());

    // A missing file gets a fixed text without its name, while the undecodable file of question 4
    // gets a box that names it.
    b.outils->SB_SuivClick();
    ASSERT_EQ(b.dialogs.boxes.size(), 1u);
    EXPECT_EQ(b.dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
    EXPECT_EQ(b.dialogs.boxes[0].text, "Fichier \"image\" non trouvé.");
    EXPECT_FALSE(b.page->Zone_Image->isVisible())
        << "the previous question's picture is not left on the page";
    EXPECT_TRUE(b.page->L_Prop1->isVisible()) << "the layout goes on";
    EXPECT_EQ(b.commun.NomImage, "MANQUE.BMP");

    b.outils->SB_SuivClick();
    EXPECT_TRUE(b.page->Zone_Image->isVisible());
    EXPECT_EQ(b.dialogs.boxes.size(), 1u) << b.dialogs.texts().back();

    b.outils->SB_SuivClick();
    ASSERT_EQ(b.dialogs.boxes.size(), 2u);
    EXPECT_EQ(b.dialogs.boxes[1].kind, FakeDialogs::Kind::Erreur);
    EXPECT_NE(b.dialogs.boxes[1].text.find("CASSE.BMP"), std::string::npos) << b.dialogs.boxes[1].text;
    EXPECT_FALSE(b.page->Zone_Image->isVisible());
    EXPECT_TRUE(b.page->L_Prop8->isVisible());
}

// The kind of a picture follows its extension: BMP, ICO and WMF; any other kind is refused, even
// one Qt could read.
TEST(Page, PicturesAreLoadedByTheirExtension)
{
    struct Cas {
        const char* nom;
        bool montre;
    };
    // FAUX.BMP holds PNG data, so its extension leads to a reader that must fail; PHOTO.PNG is an
    // intact picture, refused for its extension alone.
    const Cas cas[] = {{"ICONE.ICO", true}, {"PHOTO.PNG", false}, {"FAUX.BMP", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        QImage image(24, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // Stops the test when Qt cannot write a format, which would otherwise look like a refusal
        // by the page.
        ASSERT_TRUE(image.save(QString::fromStdString(b.chemin("ICONE.ICO")), "ICO"));
        ASSERT_TRUE(image.save(QString::fromStdString(b.chemin("PHOTO.PNG")), "PNG"));
        ASSERT_TRUE(image.save(QString::fromStdString(b.chemin("FAUX.BMP")), "PNG"));
        Question q;
        q.imageQst = c.nom;
        b.Demarre({q});
        EXPECT_EQ(b.page->Zone_Image->isVisible(), c.montre);
        if (c.montre) {
            EXPECT_EQ(b.page->Zone_Image->pixmap().size(), QSize(24, 16));
            EXPECT_TRUE(b.dialogs.boxes.empty());
        } else {
            ASSERT_EQ(b.dialogs.boxes.size(), 1u);
            EXPECT_EQ(b.dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
            EXPECT_NE(b.dialogs.boxes[0].text.find(c.nom), std::string::npos) << b.dialogs.boxes[0].text;
        }
        EXPECT_TRUE(b.page->L_Prop1->isVisible()) << "the layout goes on";
    }
}

// A named pipe, a folder or a metafile whose header lies, under a picture's name: an error box naming
// it, at once, and the layout goes on.
TEST(Page, WhatIsNotAPictureIsReportedAndTheLayoutGoesOn)
{
    for (const char* nom : {"TUBE.BMP", "DOSSIER.BMP", "MENTEUR.WMF"}) {
        SCOPED_TRACE(nom);
        Banc b;
        // Opening a pipe for reading blocks while it has no writer, so a page that simply opened
        // the name would hang. Declared after the bench, the guard is destroyed before the
        // temporary folder is removed.
        FifoGuard tube(b.chemin("TUBE.BMP"));
        ASSERT_TRUE(QDir(QString::fromStdString(b.dossier())).mkdir("DOSSIER.BMP"));
        zovtest::WriteBytes(b.chemin("MENTEUR.WMF"), wmftest::MetafichierMenteur());
        Question q;
        q.imageQst = nom;
        q.propositions({"Oui"}, {1});
        b.Demarre({q});
        EXPECT_FALSE(tube.Released()) << "the page waited on the named pipe";
        ASSERT_EQ(b.dialogs.boxes.size(), 1u);
        EXPECT_EQ(b.dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
        EXPECT_NE(b.dialogs.boxes[0].text.find(nom), std::string::npos) << b.dialogs.boxes[0].text;
        EXPECT_FALSE(b.page->Zone_Image->isVisible());
        EXPECT_TRUE(b.page->L_Prop1->isVisible()) << "the layout goes on";
    }
}
