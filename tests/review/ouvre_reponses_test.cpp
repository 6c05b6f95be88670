/*
 * Tests how an answer file is matched to the loaded questionnaire and read into the review state.
 * Ouvre_Reponses finds the file named in the state, next to the questionnaire, and either fills
 * the six lines or shows one error box and leaves them alone. The fixture preloads recognizable
 * old values so that either outcome can be seen.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/core/ansi.h"
#include "review/e_commun.h"
#include "tests/review/review_fixture.h"
#include "tests/support/fake_dialogs.h"

namespace {

using reviewtest::Commun;
using reviewtest::Q;

TEST(MemeQuestionnaire, OnlyTheLettersAToZIgnoreCase)
{
    struct Case {
        std::string ligne;   // code page 1252
        std::string chemin;  // UTF-8
        bool meme;
    };
    // Only the part of the path after the last slash is compared, once both names are in the same
    // encoding. A missing letter or a trailing space is a difference. ÉTÉ and été differ because
    // case is ignored for A to Z only, while été.ZOV still matches été.zov.
    const std::vector<Case> cases = {
        {"TEST.ZOV", "/d/TEST.ZOV", true},
        {"test.zov", "/d/TEST.ZOV", true},
        {"TEST.ZOV", "/d/Test.Zov", true},
        {"TEST.ZO", "/d/TEST.ZOV", false},
        {"TEST.ZOV ", "/d/TEST.ZOV", false},
        {"AUTRE.ZOV", "/d/TEST.ZOV", false},
        {ansi::FromUtf8("ÉTÉ.ZOV"), "/d/été.zov", false},  // accented letters compare exactly
        {ansi::FromUtf8("été.ZOV"), "/d/été.zov", true},
        {"TEST.ZOV", "TEST.ZOV", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemeQuestionnaire(c.ligne, c.chemin), c.meme) << c.ligne << " / " << c.chemin;
}

struct Fixture : ::testing::Test {
    reviewtest::Dossier d;
    FakeDialogs dialogs;
    std::unique_ptr<E_commun> c;

    void SetUp() override
    {
        // Four questions of eight proposals, so a full mask line is four bytes long.
        c = Commun(std::vector<zovtest::Question>(4, Q("Q", 8, {1})), d.path("TEST.ZOV"));
        c->Ligne_Eleve = "AVANT";
        c->Ligne_Reponses = "xxxx";
    }
    void rep(const std::string& name, const zovtest::Rep& r) { zovtest::WriteRep(d.path(name), r); }
    bool ouvre(const std::string& name)
    {
        // A bare file name: the folder comes from the questionnaire's path.
        c->NomReponses = name;
        return Ouvre_Reponses(*c, dialogs);
    }
};

TEST_F(Fixture, ReadsTheSixLinesAndMasksThatLookLikeLineEnds)
{
    zovtest::Rep r;
    r.eleve = "MARTIN Zoé";
    r.questionnaire = "test.zov";
    r.aides = "3";
    // Masks are raw bytes: 0x0D and 0x0A are also CR and LF, and 0x1A the old end-of-file mark.
    // Reading up to a line end would cut the answers short.
    r.reponses = std::string("\x0D\x1A\x0A\x05", 4);
    rep("MARTIN1.REP", r);
    ASSERT_TRUE(ouvre("MARTIN1.REP"));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(c->Ligne_Eleve, ansi::FromUtf8("MARTIN Zoé"));
    EXPECT_EQ(c->Ligne_Questionnaire, "test.zov");
    EXPECT_EQ(c->Ligne_Debut, r.debut);
    EXPECT_EQ(c->Ligne_Fin, r.fin);
    EXPECT_EQ(c->Ligne_Aides, "3");
    EXPECT_EQ(c->Ligne_Reponses, r.reponses);
}

TEST_F(Fixture, ShortMaskLineLeavesTheLastQuestionsWithNothingChosen)
{
    zovtest::Rep r;
    r.questionnaire = "TEST.ZOV";
    r.reponses = "\x01\x02";
    rep("COURT1.REP", r);
    const std::string bytes = zovtest::RepBytes(r);
    // Overwrites the file without its last two bytes, leaving two masks for four questions and no
    // line end.
    zovtest::WriteBytes(d.path("COURT1.REP"), bytes.substr(0, bytes.size() - 2));  // no final CR LF
    ASSERT_TRUE(ouvre("COURT1.REP"));
    // The length is given because the two filled-in masks are zero bytes, at which a plain literal
    // would stop.
    EXPECT_EQ(c->Ligne_Reponses, std::string("\x01\x02\0\0", 4));
}

TEST_F(Fixture, RefusedOrUnreadableFilesLeaveTheLinesAsTheyWere)
{
    zovtest::Rep autre;
    autre.questionnaire = "AUTRE.ZOV";
    autre.reponses = "\1\1\1\1";
    rep("AUTRE1.REP", autre);
    QDir(QString::fromStdString(d.path(""))).mkdir("DOSSIER.REP");

    struct Case {
        std::string name;
        std::string box;
    };
    const std::vector<Case> cases = {
        {"AUTRE1.REP", "Correspondance des fichiers ZOV et REP incorrecte"},
        {"ABSENT1.REP", "Impossible d'ouvrir le fichier"},
        {"DOSSIER.REP", "Impossible d'ouvrir le fichier"},
    };
    for (const auto& cs : cases) {
        dialogs.boxes.clear();
        EXPECT_FALSE(ouvre(cs.name)) << cs.name;
        ASSERT_EQ(dialogs.boxes.size(), 1u) << cs.name;
        EXPECT_EQ(dialogs.boxes[0].kind, FakeDialogs::Kind::Erreur);
        EXPECT_EQ(dialogs.boxes[0].text, cs.box);
        // The old values are still there, so a refused file has not replaced part of the state.
        EXPECT_EQ(c->Ligne_Eleve, "AVANT");
        EXPECT_EQ(c->Ligne_Reponses, "xxxx");
    }
}

}  // namespace
