/*
 * Runs Corrige on small quizzes built by Etat in a temporary folder, then compares the bytes of
 * the answer file, the counts left in commun.C and the boxes shown. A chosen proposal carries a
 * mark at the head of its text and a correct one has Juste set; the two together make an answer
 * good, wrong or forgotten. When the file can't be created or fully written, the result is empty
 * and one message appears.
 */
#include "runner/corrige.h"

#include "platform/core/datetime.h"
#include "questionnaire/core/u_commun.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/zov_builder.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace {

struct Etat {
    Etat()
    {
        commun.Q.Questions = std::make_unique<TQuestions>();
        commun.RepQuestionnaire = tmp.path().toStdString();
        commun.Q.NomQuestionnaire = commun.RepQuestionnaire + "/Test.ZOV";
        commun.NomEleve = "DUPONT         ";
        commun.HeureDebut = datetime::FromParts(2026, 12, 21, 10, 0, 0);
        // A time of midnight makes the fourth line of the file show the date alone, while the
        // third keeps its 10:00:00.
        commun.HeureFin = datetime::FromParts(2026, 12, 21, 0, 0, 0);
    }
    // Question j with the given proposals chosen (1-based) and the given ones correct.
    void Question(std::size_t j, std::vector<int> choisies, std::vector<int> justes)
    {
        zovtest::Question q;
        q.propositions({"a", "b", "c", "d", "e", "f", "", ""}, justes);
        // These two bytes are the registered sign in UTF-8, which marks the proposal as chosen.
        // The texts must be set first, since the mark is put in front of them.
        for (int k : choisies) q.prop(k).texte = "\xC2\xAE" + q.prop(k).texte;
        (*commun.Q.Questions)[j] = zovtest::ToRecord(q);
        // Keeps the highest j seen, so questions may be added in any order.
        commun.Q.NbQuestions = static_cast<std::uint8_t>(std::max<std::size_t>(commun.Q.NbQuestions, j));
    }
    QTemporaryDir tmp;
    U_Commun commun;
    FakeDialogs dialogs;
};

}  // namespace

TEST(Corrige, CountsAndWritesTheAnswerFileByteForByte)
{
    Etat e;
    // Bit k-1 of a question's byte is set when proposal k is chosen: 1, 3 and 4 give 1 + 4 + 8 =
    // 0x0D.
    e.Question(1, {1, 3, 4}, {1, 2});               // 0x0D: 1 good, 2 wrong, 1 forgotten
    e.Question(2, {2, 4}, {2, 4});                  // 0x0A: 2 good
    e.Question(3, {2, 4, 5}, {});                   // 0x1A: 3 wrong
    (*e.commun.Q.Questions)[3].Props[7].Juste = 1;  // an empty slot that is correct is forgotten
    e.commun.NbAides = 2;

    const auto chemin = Corrige(e.commun, e.dialogs);
    ASSERT_TRUE(chemin);
    EXPECT_EQ(*chemin, e.commun.RepQuestionnaire + "/DUPONT1.REP");
    const std::string attendu =
        "DUPONT         \r\nTest.ZOV\r\n21/12/2026 10:00:00\r\n21/12/2026\r\n2\r\n\x0D\x0A\x1A\r\n";
    EXPECT_EQ(zovtest::ReadBytes(*chemin), attendu);
    EXPECT_EQ(e.commun.C.NbBonnes, 3);
    EXPECT_EQ(e.commun.C.NbMauvaises, 5);
    EXPECT_EQ(e.commun.C.NbOubliees, 2);
    EXPECT_TRUE(e.dialogs.boxes.empty());

    const auto second = Corrige(e.commun, e.dialogs);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, e.commun.RepQuestionnaire + "/DUPONT2.REP") << "a new file at each correction";
    EXPECT_EQ(e.commun.C.NbBonnes, 3) << "no count carries over";
}

TEST(Corrige, NoQuestionGivesAnEmptySixthLine)
{
    Etat e;
    e.commun.NomEleve = "";
    const auto chemin = Corrige(e.commun, e.dialogs);
    ASSERT_TRUE(chemin);
    EXPECT_EQ(zovtest::ReadBytes(*chemin), "\r\nTest.ZOV\r\n21/12/2026 10:00:00\r\n21/12/2026\r\n0\r\n\r\n");
    EXPECT_EQ(e.commun.C.NbBonnes + e.commun.C.NbMauvaises + e.commun.C.NbOubliees, 0);
}

TEST(Corrige, AFileThatCannotBeCreatedIsReportedAndLeavesNoCounts)
{
    Etat e;
    e.Question(1, {1}, {1});
    // NomQuestionnaire keeps its path; only the folder that receives the answer file becomes one
    // that does not exist.
    e.commun.RepQuestionnaire += "/absent";
    EXPECT_FALSE(Corrige(e.commun, e.dialogs));
    ASSERT_EQ(e.dialogs.boxes.size(), 1u);
    EXPECT_EQ(e.dialogs.boxes[0].kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(e.dialogs.boxes[0].text, "Erreur dans la procédure \"Corrige_Réponses\"");
    EXPECT_EQ(e.commun.C.NbBonnes, 0);
}

// A file size limit makes the write stop part way, as a full disk would: the counts are those of a
// correction that got past the five text lines, and zero for one that did not.
TEST(Corrige, AWriteThatStopsPartWayKeepsTheCountsOnlyOnceTheTextLinesAreWritten)
{
    const std::size_t entete = 63;  // the five text lines with their line ends
    // 63 bytes stop just before the answer byte, so the count stays. 43 bytes stop 16 characters
    // into the third line, as the first two take 17 + 10.
    for (const auto& [limite, bonnes] : {std::pair<rlim_t, int>{entete, 1}, {entete - 20, 0}}) {
        Etat e;
        e.Question(1, {1, 3, 4}, {1, 2});
        e.commun.NbAides = 2;
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // By default SIGXFSZ ends the process; once ignored, the write returns an error instead.
        // This has to come before the limit is lowered.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit moves, so the process can raise it again afterwards.
        small.rlim_cur = limite;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto chemin = Corrige(e.commun, e.dialogs);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(chemin);
        EXPECT_EQ(e.dialogs.texts(),
                  std::vector<std::string>{"Erreur dans la procédure \"Corrige_Réponses\""});
        EXPECT_EQ(zovtest::ReadBytes(e.commun.RepQuestionnaire + "/DUPONT1.REP").size(), limite)
            << "what was written is kept";
        EXPECT_EQ(e.commun.C.NbBonnes, bonnes) << "limit " << limite;
    }
}
