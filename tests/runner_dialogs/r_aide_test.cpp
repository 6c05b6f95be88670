/*
 * Checks the help request from the current question to the window, the picture and the count of
 * requests. The fixture builds a state from a few questions, makes its temporary folder the
 * current one, and lets a callback read the help window while it is modal. The last tests call
 * ChargeImage directly, to fix which files count as pictures and what a metafile becomes.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "helpers.h"
#include "platform/glyph_button.h"
#include "platform/speed_button.h"
#include "runner/r_aide.h"
#include "runner/r_imghlp.h"
#include "tests/runner/wmf_bytes.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/fifo_guard.h"

namespace {

const std::string kAucune = "Aucune aide disponible pour cette question";

// A question of which only the help text and the name of the help picture are set.
zovtest::Question Q(std::string aide, std::string image)
{
    zovtest::Question q;
    q.aide = std::move(aide);
    q.imageAide = std::move(image);
    return q;
}

// ASSERT_TRUE leaves only this function, not the calling test, which goes on without the file. The
// format is given by name and does not depend on the extension.
void Bmp(const QString& path, QColor c = Qt::red)
{
    QImage im(8, 6, QImage::Format_RGB32);
    im.fill(c);
    ASSERT_TRUE(im.save(path, "BMP"));
}

class AideTest : public ::testing::Test {
protected:
    // Makes a new state and a new help window, so NbAides starts again from zero. The picture
    // window, the recorded boxes and the focus count belong to the fixture and carry over from one
    // call to the next.
    void Charge(const std::vector<zovtest::Question>& qs)
    {
        commun = rdtest::Commun(qs);
        aide = std::make_unique<TF_Aide>(*commun, dialogs, [this] { ++focus; });
        aide->SetImageHLP(&image);
        // A help picture is looked for in the current folder, and the tests put their files in
        // dir.
        QDir::setCurrent(dir.path());
    }
    // A help request whose window is closed by `key` as soon as it is open; what it showed.
    struct Vu {
        bool ouverte = false;
        QString texte;
        bool bouton = false;
    };
    // Demande_Aide returns only once the window is closed, so the callback must be in place before
    // the call. It reads the text and the button while the window is open, because isVisible would
    // be false afterwards. For a question without help no window opens, so those tests call
    // Demande_Aide themselves.
    Vu Demande(Qt::Key key = Qt::Key_Escape)
    {
        Vu vu;
        WhenModal modal([&](QWidget* w) {
            // Stays false if some other modal window came up instead.
            vu.ouverte = w == aide.get();
            vu.texte = aide->Memo_Aide->toPlainText();
            vu.bouton = aide->B_ImageHLP->isVisible();
            QTest::keyClick(w, key);
        });
        aide->Demande_Aide();
        EXPECT_FALSE(modal.timedOut());
        return vu;
    }

    rdtest::GardeDossier garde;
    QTemporaryDir dir;
    FakeDialogs dialogs;
    std::unique_ptr<U_Commun> commun;
    TR_ImageHLP image;
    // Declared after the state, the dialogs and the picture window that it refers to, so it is
    // destroyed before them.
    std::unique_ptr<TF_Aide> aide;
    int focus = 0;
};

}  // namespace

// With neither text nor picture there is a message box instead of the window. The request does not
// count, yet the focus callback still runs.
TEST_F(AideTest, NoHelpIsSaidAndNotCounted)
{
    Charge({Q("", "")});
    aide->Demande_Aide();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kAucune});
    EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(commun->NbAides, 0);
    EXPECT_EQ(focus, 1) << "the page has the focus again";
}

TEST_F(AideTest, TextOnlyShowsTheTextWithoutPictureButtonAndCountsEachRequest)
{
    Charge({Q("Relisez la leçon", "")});
    // Qt tells the main Return key from the Enter key of the keypad, so both are tried beside
    // Escape.
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        const Vu vu = Demande(k);
        EXPECT_TRUE(vu.ouverte);
        EXPECT_EQ(vu.texte, "Relisez la leçon");
        EXPECT_FALSE(vu.bouton);
        EXPECT_FALSE(aide->isVisible()) << "closed by key " << k;
    }
    EXPECT_EQ(commun->NbAides, 3);
    EXPECT_EQ(focus, 3);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(AideTest, EnterInTheTextClosesTooAndTheOkButtonHasTheFocusAtFirst)
{
    Charge({Q("Aide", "")});
    bool focusOk = false;
    WhenModal modal([&](QWidget*) {
        focusOk = aide->BitBtn1->hasFocus();
        // The focus is moved into the text on purpose: there the key could be taken as typing and
        // never reach the window.
        aide->Memo_Aide->setFocus();
        QTest::keyClick(aide->Memo_Aide, Qt::Key_Return);
    });
    aide->Demande_Aide();
    EXPECT_FALSE(modal.timedOut());
    EXPECT_TRUE(focusOk);
    EXPECT_EQ(aide->Memo_Aide->toPlainText(), "Aide") << "Enter is no new line";
}

TEST_F(AideTest, PictureOnlyFoundByItsBareNameInTheCurrentFolderWithoutRegardToCase)
{
    // The name on disk is in small letters and the question has capitals, so an exact comparison
    // would not find it.
    Bmp(dir.filePath("carte.bmp"));
    Charge({Q("", "CARTE.BMP")});
    const Vu vu = Demande();
    EXPECT_EQ(vu.texte, "");
    EXPECT_TRUE(vu.bouton);
    EXPECT_TRUE(image.HasPicture());
    // 8 x 6 is the size that Bmp gives its pictures, which shows that this very file was loaded.
    EXPECT_EQ(image.Picture().size(), QSize(8, 6));
    EXPECT_EQ(commun->NbAides, 1);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(AideTest, PictureButtonOpensThePictureStretchedToItsWindow)
{
    Bmp(dir.filePath("CARTE.BMP"), Qt::blue);
    Charge({Q("Texte", "CARTE.BMP")});
    // Called directly, this loads the picture without opening the help window, so that the only
    // modal window is the one opened by the picture button.
    aide->FormShow();
    // A size far from both the default and the 8 x 6 picture, so the stretching cannot pass by
    // chance.
    image.resize(300, 250);
    QSize vue;
    WhenModal modal([&](QWidget* w) {
        EXPECT_EQ(w, &image);
        EXPECT_EQ(w->windowTitle(), "Image d'aide");
        vue = image.ImageHlp->size();
        EXPECT_TRUE(image.ImageHlp->hasScaledContents());
        // Escape comes first and must leave the window open; the button then has to close it, or
        // the modal call would not end.
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(image.isVisible()) << "only the close button or the window menu closes it";
        QTest::mouseClick(image.B_Close, Qt::LeftButton);
    });
    QTest::mouseClick(aide->B_ImageHLP, Qt::LeftButton);
    EXPECT_FALSE(modal.timedOut());
    EXPECT_FALSE(image.isVisible());
    EXPECT_EQ(vue.width(), 300) << "the picture fills the window's width";
    // The width must be exactly the 300 of the window; for the height it is enough to take more
    // than 150 of the 250.
    EXPECT_GT(vue.height(), 150);
}

// Pictures that cannot be shown: an error box naming the file, the window without the picture
// button, the request counted.
TEST_F(AideTest, PictureThatCannotBeLoadedIsReportedByName)
{
    const struct {
        const char* nom;
        std::string contenu;  // empty: no file
        const char* dit;
    } cases[] = {
        {"ABSENT.BMP", "", "ABSENT.BMP"},
        {"FAUX.BMP", "pas une image", "FAUX.BMP"},
        {"IMAGE.GIF", "GIF89a", "IMAGE.GIF"},
        {"X\\ABSENT.BMP", "", "ABSENT.BMP"},  // a folder part is dropped
        {"MENTEUR.WMF", wmftest::MetafichierMenteur(), "MENTEUR.WMF"},
        {"TUBE.BMP", "", "TUBE.BMP"},
    };
    // TUBE.BMP exists as a named pipe for the whole loop. Its entry in the table has no content,
    // so the loop does not write to it.
    FifoGuard tube(dir.filePath("TUBE.BMP").toStdString());
    for (const auto& c : cases) {
        // The boxes add up over the whole test, while each case expects exactly one.
        dialogs.boxes.clear();
        if (!c.contenu.empty()) rdtest::EcritFichier(dir.filePath(QString::fromUtf8(c.nom)), c.contenu);
        Charge({Q("Aide", c.nom)});
        const Vu vu = Demande();
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.nom;
        EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
        EXPECT_NE(dialogs.boxes[0].text.find(c.dit), std::string::npos)
            << c.nom << ": " << dialogs.boxes[0].text;
        EXPECT_TRUE(vu.ouverte);
        EXPECT_EQ(vu.texte, "Aide");
        EXPECT_FALSE(vu.bouton);
        // Each Charge starts a new count, so the result is 1 for every case and not a running
        // total.
        EXPECT_EQ(commun->NbAides, 1);
    }
    EXPECT_FALSE(tube.Released()) << "the help window waited on the named pipe";
}

TEST_F(AideTest, PictureInTheQuestionnaireFolderIsNotFoundFromAnotherCurrentFolder)
{
    QTemporaryDir questionnaire;
    Bmp(questionnaire.filePath("CARTE.BMP"));
    Charge({Q("Aide", "CARTE.BMP")});
    // Set after Charge, which replaces the state. Even with the right folder recorded here, the
    // picture is looked for only in the current one.
    commun->RepQuestionnaire = questionnaire.path().toStdString();
    const Vu vu = Demande();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_FALSE(vu.bouton);
    EXPECT_EQ(commun->NbAides, 1);
}

// The same windows serve three questions in a row, so anything left from the first would show in
// the others. The failed load must hide the button, and a question without a picture name must
// also empty the picture window.
TEST_F(AideTest, AMissingPictureAfterALoadedOneDoesNotOfferTheEarlierPicture)
{
    Bmp(dir.filePath("CARTE.BMP"));
    Charge({Q("Un", "CARTE.BMP"), Q("Deux", "ABSENT.BMP"), Q("Trois", "")});
    EXPECT_TRUE(Demande().bouton);
    commun->Q.NumQuestion = 2;
    EXPECT_FALSE(Demande().bouton);
    commun->Q.NumQuestion = 3;
    const Vu vu = Demande();
    EXPECT_EQ(vu.texte, "Trois");
    EXPECT_FALSE(vu.bouton);
    EXPECT_FALSE(image.HasPicture()) << "a question without a help picture clears it";
    EXPECT_EQ(commun->NbAides, 3);
}

// NumQuestion 0 stands before the first record, so there is no question to read: no message, no
// window and no count.
TEST_F(AideTest, NothingBeforeTheQuizHasStarted)
{
    Charge({Q("Aide", "")});
    commun->Q.NumQuestion = 0;
    aide->Demande_Aide();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(commun->NbAides, 0);
    EXPECT_FALSE(aide->isVisible());
}

TEST_F(AideTest, HelpTextIsShownFromCodePage1252)
{
    // Each of these characters has a place in code page 1252, so the text must come back unchanged
    // from the record.
    zovtest::Question q = Q("Égalité : 3 × 4 = 12 ®", "");
    Charge({q});
    EXPECT_EQ(Demande().texte, "Égalité : 3 × 4 = 12 ®");
    EXPECT_TRUE(aide->Memo_Aide->isReadOnly());
    EXPECT_EQ(aide->windowTitle(), "Aide pour la question");
}

TEST(ChargeImageTest, KindFollowsTheExtension)
{
    QTemporaryDir dir;
    Bmp(dir.filePath("a.bmp"));
    QImage ico(16, 16, QImage::Format_ARGB32);
    ico.fill(Qt::green);
    ASSERT_TRUE(ico.save(dir.filePath("b.ico"), "ICO"));
    ASSERT_TRUE(ico.save(dir.filePath("c.png"), "PNG"));
    QFile::copy(dir.filePath("c.png"), dir.filePath("d.bmp"));  // a PNG named .BMP is not a bitmap
    rdtest::EcritFichier(dir.filePath("e.wmf"),
                         wmftest::Metafichier(100, 50, 1440, wmftest::RectangleRouge(100, 50)));
    rdtest::EcritFichier(dir.filePath("f.wmf"), "pas un metafichier");
    // The extension decides whether a kind is accepted, then the content has to agree with it. The
    // valid PNG is refused both as c.png, a kind not taken, and as d.bmp, where the bytes are no
    // bitmap.
    const struct {
        const char* nom;
        bool ok;
    } cases[] = {{"a.bmp", true},  {"b.ico", true}, {"c.png", false},
                 {"d.bmp", false}, {"e.wmf", true}, {"f.wmf", false}};
    for (const auto& c : cases) {
        std::string erreur;
        const QImage im = ChargeImage(dir.filePath(c.nom).toStdString(), 96, erreur);
        EXPECT_EQ(!im.isNull(), c.ok) << c.nom;
        // The error text is filled exactly when no image comes back, so a caller can rely on
        // either sign.
        EXPECT_EQ(erreur.empty(), c.ok) << c.nom << ": " << erreur;
    }
}

TEST(ChargeImageTest, MetafileIsRenderedIntoAnImage)
{
    QTemporaryDir dir;
    rdtest::EcritFichier(dir.filePath("PLAN.WMF"),
                         wmftest::Metafichier(100, 50, 1440, wmftest::RectangleRouge(100, 50)));
    std::string erreur;
    const QImage im = ChargeImage(dir.filePath("PLAN.WMF").toStdString(), 96, erreur);
    ASSERT_FALSE(im.isNull()) << erreur;
    EXPECT_GT(im.width(), im.height()) << "100 x 50 units keep their proportions";
    // The pixel in the middle shows that the rectangle was really drawn; the size alone would also
    // suit a blank image.
    EXPECT_EQ(QColor(im.pixel(im.width() / 2, im.height() / 2)), QColor(Qt::red));
}
