/*
 * Checks the path from chosen proposals to an answer file and back. A leading Marque on a
 * proposal's text makes it chosen, Masque_Reponse packs the choices of one question into a byte,
 * and Corrige counts the results and joins the bytes into one line. FormatAnswerFile writes that
 * line as the sixth, and ParseAnswerFile reads it back by the number of questions, because its
 * bytes may look like line ends.
 */
#include "questionnaire/core/answer_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/zov_builder.h"

namespace {

// A question whose listed proposals (1..8) the student chose.
TQuestion Chosen(const std::vector<int>& chosen)
{
    TQuestion q = zovtest::ToRecord(zovtest::Question());
    // Proposals are numbered from 1 but stored from 0.
    for (int k : chosen) q.Props[k - 1].Texte = std::string(1, Marque) + q.Props[k - 1].Texte.str();
    return q;
}

}  // namespace

TEST(MasqueReponse, ChosenProposalsGiveTheirBits)
{
    struct Case {
        std::vector<int> chosen;
        std::uint8_t mask;
    };
    // Proposal k sets bit k - 1: 1, 3 and 4 give 1 + 4 + 8 = 0x0D, and 8 alone gives 0x80.
    const Case cases[] = {
        {{1, 3, 4}, 0x0D}, {{2, 4}, 0x0A}, {{2, 4, 5}, 0x1A}, {{}, 0x00}, {{1, 2, 3, 4, 5, 6, 7, 8}, 0xFF},
        {{8}, 0x80},
    };
    for (const auto& c : cases) {
        const std::uint8_t m = Masque_Reponse(Chosen(c.chosen));
        EXPECT_EQ(m, c.mask);
        // Choisie must undo the packing for all eight proposals, those not chosen included.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(Choisie(m, k), std::find(c.chosen.begin(), c.chosen.end(), k) != c.chosen.end());
    }
    // An empty text is never chosen; a mark later in the text does not count.
    TQuestion q = Chosen({});
    q.Props[0].Texte = "";
    q.Props[1].Texte = std::string("x") + Marque;
    EXPECT_EQ(Masque_Reponse(q), 0);
}

TEST(CompteReponses, OneCountAtMost)
{
    struct Case {
        bool juste, choisie;
        Comptes after;
    };
    // The counts are good, wrong and forgotten, in that order. A wrong proposal left alone counts
    // nowhere.
    const Case cases[] = {
        {true, true, {1, 0, 0}},
        {true, false, {0, 0, 1}},
        {false, true, {0, 1, 0}},
        {false, false, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Comptes comptes;
        Compte_Reponses(c.juste, c.choisie, comptes);
        EXPECT_EQ(comptes.NbBonnes, c.after.NbBonnes);
        EXPECT_EQ(comptes.NbMauvaises, c.after.NbMauvaises);
        EXPECT_EQ(comptes.NbOubliees, c.after.NbOubliees);
    }
}

TEST(Corrige, CountsEverySlotAndBuildsTheMaskLine)
{
    // Questions are stored from 1, so the three used are table[1] to table[3].
    TQuestions table;
    table[1] = Chosen({1, 3, 4});  // proposal 1 correct: 1 good, 2 wrong
    table[2] = Chosen({});         // 1 forgotten
    table[2].Props[5].Texte = "";  // empty slot marked correct: forgotten
    table[2].Props[5].Juste = 1;
    table[3] = Chosen({});
    // With no correct proposal left, this question can add nothing to the forgotten count. Its one
    // choice, proposal 7, adds one wrong answer and gives the mask 0x40.
    table[3].Props[0].Juste = 0;
    table[3].Props[6].Texte = std::string(1, Marque) + "déjà marquée";  // chosen before any click
    Comptes c;
    // The length is given because the middle mask is a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(Corrige(table, 3, c), std::string("\x0D\x00\x40", 3));
    // Question 1 gives 1 good and 2 wrong, question 2 gives 2 forgotten, and question 3 gives 1
    // wrong.
    EXPECT_EQ(c.NbBonnes, 1);
    EXPECT_EQ(c.NbMauvaises, 3);
    EXPECT_EQ(c.NbOubliees, 2);

    Comptes none;
    EXPECT_EQ(Corrige(table, 0, none), "");
    EXPECT_EQ(none.NbBonnes + none.NbMauvaises + none.NbOubliees, 0);
}

TEST(AnswerFile, FormatIsSixLinesEndedByCrLf)
{
    // These two masks are the same bytes as a line end, and are written as they are, without
    // escaping.
    LignesReponses l{"DUPONT", "TEST.ZOV", "21/12/2026 10:00:00", "21/12/2026", "2", "\x0D\x0A"};
    EXPECT_EQ(FormatAnswerFile(l),
              "DUPONT\r\nTEST.ZOV\r\n21/12/2026 10:00:00\r\n21/12/2026\r\n2\r\n\x0D\x0A\r\n");
    EXPECT_EQ(FormatAnswerFile({}), "\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(AnswerFile, MaskBytesThatLookLikeLineEndsReadBackUnchanged)
{
    TQuestions table;
    // The choices are picked so that the masks include CR, LF, 0x1A, zero and 0xFF, the bytes that
    // text handling is most likely to alter.
    const std::vector<std::vector<int>> chosen = {{1, 3, 4}, {2, 4}, {2, 4, 5}, {}, {1, 2, 3, 4, 5, 6, 7, 8},
                                                  {6}};
    for (std::size_t j = 0; j < chosen.size(); ++j) table[j + 1] = Chosen(chosen[j]);
    Comptes c;
    LignesReponses l{"\xC9l\xE8ve", "DEMO.ZOV", "d", "f", "0", Corrige(table, chosen.size(), c)};
    ASSERT_EQ(l.Reponses, std::string("\x0D\x0A\x1A\x00\xFF\x20", 6));

    const std::string bytes = FormatAnswerFile(l);
    EXPECT_EQ(bytes.size(), 5 + 8 + 1 + 1 + 1 + 6 + 12u);  // five lines, the masks, six line ends
    const LignesReponses r = ParseAnswerFile(bytes, chosen.size());
    EXPECT_EQ(r.Eleve, l.Eleve);
    EXPECT_EQ(r.Questionnaire, "DEMO.ZOV");
    EXPECT_EQ(r.Aides, "0");
    EXPECT_EQ(r.Reponses, l.Reponses);
    for (std::size_t j = 0; j < chosen.size(); ++j)
        EXPECT_EQ(static_cast<std::uint8_t>(r.Reponses[j]), Masque_Reponse(table[j + 1])) << j;
}

TEST(AnswerFile, ReadingRules)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t nb;
        LignesReponses expected;
    };
    // Longer than the 255 characters kept. The rest must still be skipped up to the line end, or
    // the next field would begin with it.
    const std::string longLine(300, 'a');
    // A CR ends a line and takes one following LF with it if there is one, while an LF alone ends
    // nothing. Missing lines read as empty, and missing masks are filled with zero bytes up to the
    // number of questions.
    const Case cases[] = {
        {"a whole file",
         zovtest::RepBytes({"A", "Q.ZOV", "d", "f", "3", "\x01\x02"}),
         2,
         {"A", "Q.ZOV", "d", "f", "3", "\x01\x02"}},
        {"no line end after line 6", "A\r\nQ\r\nd\r\nf\r\n0\r\n\x05", 1, {"A", "Q", "d", "f", "0", "\x05"}},
        {"a short line 6 reads as nothing chosen",
         "A\r\nQ\r\nd\r\nf\r\n0\r\n\x05",
         3,
         {"A", "Q", "d", "f", "0", std::string("\x05\x00\x00", 3)}},
        {"cut after line 2", "A\r\nQ\r\n", 2, {"A", "Q", "", "", "", std::string(2, '\0')}},
        {"empty file", "", 1, {"", "", "", "", "", std::string(1, '\0')}},
        {"a CR without LF", "A\rQ\r\nd\r\nf\r\n0\r\n\x07", 1, {"A", "Q", "d", "f", "0", "\x07"}},
        {"only one LF is consumed",
         "A\r\n\nQ\r\nd\r\nf\r\n0\r\n\x07",
         1,
         {"A", "\nQ", "d", "f", "0", "\x07"}},
        {"a bare LF is part of the line",
         "A\nB\r\nQ\r\nd\r\nf\r\n0\r\n\x07",
         1,
         {"A\nB", "Q", "d", "f", "0", "\x07"}},
        {"lines are cut at 255",
         longLine + "\r\nQ\r\nd\r\nf\r\n0\r\n\x07",
         1,
         {longLine.substr(0, 255), "Q", "d", "f", "0", "\x07"}},
        {"no questions", "A\r\nQ\r\nd\r\nf\r\n0\r\n\r\n", 0, {"A", "Q", "d", "f", "0", ""}},
    };
    for (const auto& c : cases) {
        // Names the case in the message of each check below.
        SCOPED_TRACE(c.name);
        const LignesReponses r = ParseAnswerFile(c.bytes, c.nb);
        EXPECT_EQ(r.Eleve, c.expected.Eleve);
        EXPECT_EQ(r.Questionnaire, c.expected.Questionnaire);
        EXPECT_EQ(r.Debut, c.expected.Debut);
        EXPECT_EQ(r.Fin, c.expected.Fin);
        EXPECT_EQ(r.Aides, c.expected.Aides);
        EXPECT_EQ(r.Reponses, c.expected.Reponses);
    }
}
