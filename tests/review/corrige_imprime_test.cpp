/*
 * Prints correction reports on a recording printer and checks the drawn operations, the page
 * breaks, the messages and the counts left in the shared state. Report builds that state from
 * questions, a mask byte for each question and a help line, then run prints it and hands back the
 * recorded job. Bit 0 of a mask is proposal 1, so 0x03 means P1 and P2 were chosen. Setting the
 * masks against the correct proposals gives the right, wrong and forgotten counts from which the
 * mark is worked out.
 */
#include "review/corrige_imprime.h"

#include <gtest/gtest.h>

#include "platform/core/ansi.h"
#include "tests/review/review_fixture.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/recording_printer.h"

namespace {

using reviewtest::Commun;
using reviewtest::Q;
using Kind = RecordingPrinter::Kind;

const std::string kErreur = "Erreur dans la procédure \"Corrige_Imprime\"";

struct Report {
    RecordingPrinter printer;
    FakeDialogs dialogs;
    std::unique_ptr<E_commun> c;

    // The masks need a string built with an explicit length when they hold a zero byte, since a
    // plain literal would stop there.
    Report(const std::vector<zovtest::Question>& qs, const std::string& masques,
           const std::string& aides = "0")
        : c(Commun(qs))
    {
        // The state keeps its lines in code page 1252 while the printer records UTF-8, hence the
        // conversion here and the plain literal in the expected title.
        c->Ligne_Eleve = ansi::FromUtf8("DUPONT Zoé");
        c->Ligne_Questionnaire = "TEST.ZOV";
        c->Ligne_Debut = "21/12/2026 10:00:00";
        c->Ligne_Fin = "21/12/2026 10:05:09";
        c->Ligne_Aides = aides;
        c->Ligne_Reponses = masques;
    }
    // Meant to be called once per Report, as it expects a single job. The reference points into
    // the printer's list, so it must not be kept while another job is added. EXPECT is used
    // because ASSERT cannot appear in a function that returns a value.
    const RecordingPrinter::Job& run()
    {
        Corrige_Imprime(*c, printer, dialogs);
        EXPECT_EQ(printer.jobs.size(), 1u);
        return printer.jobs.back();
    }
};

// Two questions: in the first, P1 chosen and correct, P2 chosen and wrong, P3 correct and forgotten,
// P4 neither; in the second, its only correct proposal chosen.
TEST(Corrige_Imprime, LaysOutTheWholeReportInDeviceUnits)
{
    Report r({Q("Capitale ?", 4, {1, 3}), Q("Couleur ?", 3, {2})}, std::string("\x03\x02", 2), "2");
    const auto& job = r.run();

    EXPECT_TRUE(r.dialogs.boxes.empty());
    EXPECT_EQ(job.title, "DUPONT Zoé");
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.pages, 1);

    ASSERT_EQ(job.ops.front().kind, Kind::Rectangle);
    const auto& frame = job.ops.front();
    // The right edge is measured from the page width, 2395 here, so the frame follows the
    // printer's width while its other edges are fixed.
    EXPECT_EQ(std::vector<int>({frame.x1, frame.y1, frame.x2, frame.y2}),
              std::vector<int>({60, 85, 2395 - 80, 420}));
    EXPECT_EQ(frame.fontSize, 14);

    struct Line {
        int y;
        std::string text;
        int size;
    };
    // Text lines are 50 apart within a question. The first one's last line is at 650, so its next
    // slot is 700, its rule is at 725 and the second question starts at 750.
    const std::vector<Line> expected = {
        {100, "Questionnaire : TEST.ZOV", 14},
        {200, "Elève : DUPONT Zoé", 14},
        {300, "Début du Z.O.V. : 21/12/2026 10:00:00        Fin du Z.O.V. : 21/12/2026 10:05:09", 14},
        {450, "- Question 1 -", 10},
        {500, "Capitale ?", 10},
        {550, "- Réponse(s) proposée(s) -", 10},
        {600, "Bon     : P1", 10},
        {650, "Mauvais : P2", 10},
        {750, "- Question 2 -", 10},
        {800, "Couleur ?", 10},
        {850, "- Réponse(s) proposée(s) -", 10},
        {900, "Bon     : P2", 10},
        {1060, "Nombre de bonne(s) réponse(s) : 2", 10},
        {1110, "Nombre de mauvaise(s) réponse(s) : 1", 10},
        {1160, "Nombre d'oubli(s) : 1", 10},
        {1210, "Nombre d'appels à l'aide : 2", 10},
        // 2 questions: 20 - 10 x 1 wrong - 5 x 1 forgotten - 0.5 x 2 help requests.
        {1260, "Note proposée :  4.00", 10},
    };
    const auto texts = job.texts();
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i]->x1, 70);
        EXPECT_EQ(texts[i]->y1, expected[i].y);
        EXPECT_EQ(texts[i]->text, expected[i].text);
        EXPECT_EQ(texts[i]->fontName, "Arial");
        EXPECT_EQ(texts[i]->fontSize, expected[i].size);
    }

    // A rule 25 below each question's last slot, the closing rule 35 below the last one.
    const auto lines = job.lines();
    ASSERT_EQ(lines.size(), 3u);
    // The second question's last line is at 900, which makes its slot 950, its rule 975 and the
    // closing rule 1010. The totals then start 50 lower, at 1060.
    const std::vector<int> ys = {725, 975, 1010};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->x1, 70);
        EXPECT_EQ(lines[i]->x2, 2395 - 70);
        EXPECT_EQ(lines[i]->y1, ys[i]);
        EXPECT_EQ(lines[i]->y2, ys[i]);
    }

    // The counts stay in the shared state after printing: P1 and P2 right, P2 of the first
    // question wrong, P3 forgotten.
    EXPECT_EQ(r.c->C.NbBonnes, 2);
    EXPECT_EQ(r.c->C.NbMauvaises, 1);
    EXPECT_EQ(r.c->C.NbOubliees, 1);
}

TEST(Corrige_Imprime, QuestionWithNothingChosenPrintsItsHeadingsAndCountsItsForgottenProposals)
{
    Report r({Q("Rien ?", 8, {1, 5, 8})}, std::string(1, '\0'));
    const auto& job = r.run();
    const auto all = job.textLines();
    // Skips the three header lines. The first total coming straight after the headings proves that
    // no proposal line was printed between them.
    const std::vector<std::string> head(all.begin() + 3, all.begin() + 7);
    EXPECT_EQ(head, (std::vector<std::string>{"- Question 1 -", "Rien ?", "- Réponse(s) proposée(s) -",
                                              "Nombre de bonne(s) réponse(s) : 0"}));
    // Headings at 450, 500 and 550 leave the next slot at 600, and the rule goes 25 below it.
    EXPECT_EQ(job.lines().front()->y1, 625);
    EXPECT_EQ(r.c->C.NbOubliees, 3);
    EXPECT_EQ(job.textLines().back(), "Note proposée :  0.00");
}

// Masks holding the bytes CR, LF and EOF print their own proposals, as does the question after them.
TEST(Corrige_Imprime, MasksThatLookLikeLineEndsPrintTheirProposals)
{
    // No proposal is correct, so whatever is chosen prints as Mauvais and can be collected by that
    // one prefix.
    std::vector<zovtest::Question> qs(4, Q("Q", 8, {}));
    Report r(qs, std::string("\x0D\x1A\x0A\x80", 4));
    std::vector<std::string> chosen;
    for (const auto& t : r.run().textLines())
        if (t.rfind("Mauvais : ", 0) == 0) chosen.push_back(t.substr(10));
    // 0x0D is binary 1101, giving P1, P3 and P4; 0x1A gives P2, P4 and P5; 0x0A gives P2 and P4;
    // 0x80 gives P8.
    EXPECT_EQ(chosen, (std::vector<std::string>{"P1", "P3", "P4", "P2", "P4", "P5", "P2", "P4", "P8"}));
}

struct PageCase {
    const char* name;
    int height;
    int pages;
    // The y and page of the first rule, and of the text line given by its start.
    int ruleY, rulePage;
    std::string text;
    int textY, textPage;
};

class PageBreak : public ::testing::TestWithParam<PageCase> {};

// The height is compared after a text line has been drawn, not after a rule, so a rule lands
// wherever the line before it left the position.
TEST_P(PageBreak, BreaksOnlyAfterTextLines)
{
    const PageCase& pc = GetParam();
    // On a tall enough page this report has its question lines at 450 to 550, its rules at 625 and
    // 660, and its five totals from 710 to 910 in steps of 50. The heights of the cases are chosen
    // against these positions.
    Report r({Q("Rien ?", 2, {})}, std::string(1, '\0'));
    r.printer.height = pc.height;
    const auto& job = r.run();
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.pages, pc.pages);
    EXPECT_EQ(job.lines().front()->y1, pc.ruleY);
    EXPECT_EQ(job.lines().front()->page, pc.rulePage);
    const RecordingPrinter::Op* found = nullptr;
    for (const auto* t : job.texts())
        if (t->text.rfind(pc.text, 0) == 0) found = t;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->y1, pc.textY);
    EXPECT_EQ(found->page, pc.textPage);
    // The body size must carry over to a new page, not fall back to the header's 14.
    EXPECT_EQ(found->fontSize, 10);
    EXPECT_EQ(job.ops.front().page, 1);
    EXPECT_EQ(job.ops.front().kind, Kind::Rectangle);
}

// Reaching the limit exactly is enough to break. The mark at 910 moves the position to 960, which
// equals 1260 - 300, whereas a height of 1261 puts the limit at 961 and keeps one page.
INSTANTIATE_TEST_SUITE_P(
    Corrige_Imprime, PageBreak,
    ::testing::Values(
        // The question's last line reaches H - 300: its rule lands at 125 of the new page.
        PageCase{"RuleAfterBreak", 900, 2, 125, 2, "Nombre de bonne", 210, 2},
        // A total reaches H - 300: the next one is at y 100 of a new page, with no header.
        PageCase{"TextAfterBreak", 1060, 2, 625, 1, "Nombre de mauvaise", 100, 2},
        // The proposed mark reaches H - 300: the job ends with an empty last page.
        PageCase{"EmptyLastPage", 1260, 2, 625, 1, "Note propos", 910, 1},
        PageCase{"NoBreak", 1261, 1, 625, 1, "Note propos", 910, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Corrige_Imprime, HeaderLinesAreCutAt255Characters)
{
    Report r({Q("Q", 1, {1})}, std::string(1, '\1'));
    // The prefix takes 8 characters, so 258 are cut to 255 and the last three of the name are
    // lost.
    r.c->Ligne_Eleve = std::string(250, '\xE9');  // é in code page 1252
    const auto& job = r.run();
    // Converted back because the limit counts code page 1252 characters, and é takes two bytes in
    // UTF-8.
    const std::string printed = ansi::FromUtf8(job.textLines()[1]);
    EXPECT_EQ(printed.size(), 255u);
    EXPECT_EQ(printed.substr(0, 8), ansi::FromUtf8("Elève : "));
    // The job title carries the whole name, as its 250 characters have no prefix.
    EXPECT_EQ(job.title, ansi::ToUtf8(r.c->Ligne_Eleve));
}

struct NoteCase {
    int nbQuestions;
    std::string masques;  // all questions have P1 and P2 correct
    std::string aides;
    std::string note;
};

TEST(Corrige_Imprime, MarkTakesTheHelpLineIntoAccount)
{
    const std::vector<NoteCase> cases = {
        {20, std::string(20, '\x03'), "0", "20.00"},
        {20, std::string(19, '\x03') + "\x07", "2", "18.00"},  // one wrong, two help requests
        {10, std::string(9, '\x03') + "\x07", "0", "18.00"},   // one wrong costs 2 with 10 questions
        {16, std::string(15, '\x03') + "\x01", "0", "19.38"},  // one forgotten
        {20, std::string(20, '\x03'), "abc", "20.00"},         // not a number: no help request
        {20, std::string(20, '\x03'), "41", " 0.00"},
        {20, std::string(20, '\0'), "0", " 0.00"},
    };
    for (const auto& nc : cases) {
        SCOPED_TRACE(nc.aides + " " + nc.note);
        // With P1 and P2 correct out of three, mask 3 is a perfect answer, 7 adds a wrong P3 and 1
        // forgets P2.
        Report r(std::vector<zovtest::Question>(nc.nbQuestions, Q("Q", 3, {1, 2})), nc.masques, nc.aides);
        const auto lines = r.run().textLines();
        // The help line is printed as it was read, so "abc" appears in the report even though it
        // counts as 0 in the mark.
        EXPECT_EQ(lines[lines.size() - 2], "Nombre d'appels à l'aide : " + nc.aides);
        EXPECT_EQ(lines.back(), "Note proposée : " + nc.note);
    }
}

TEST(Corrige_Imprime, NoPrinterShowsTheErrorAndLeavesTheCounts)
{
    Report r({Q("Q", 2, {1})}, std::string(1, '\1'));
    // Recognisable values: they would be lost if the counts were reset before the printer is known
    // to work.
    r.c->C = Comptes{7, 8, 9};
    r.printer.failBegin = true;
    Corrige_Imprime(*r.c, r.printer, r.dialogs);
    EXPECT_TRUE(r.printer.jobs.empty());
    ASSERT_EQ(r.dialogs.boxes.size(), 1u);
    EXPECT_EQ(r.dialogs.boxes[0].kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(r.dialogs.boxes[0].text, kErreur);
    EXPECT_EQ(r.c->C.NbBonnes, 7);
    EXPECT_EQ(r.c->C.NbMauvaises, 8);
    EXPECT_EQ(r.c->C.NbOubliees, 9);
}

TEST(Corrige_Imprime, FailureWhileDrawingEndsTheJobWithThePagesSoFar)
{
    // Operation 10 is the second question's heading: the first question has been counted.
    Report r({Q("Q1", 2, {1, 2}), Q("Q2", 2, {1})}, std::string("\x01\x01", 2));
    r.printer.failAtOp = 10;
    const auto& job = r.run();
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.ops.size(), 9u);
    EXPECT_EQ(r.dialogs.texts(), std::vector<std::string>{kErreur});
    EXPECT_EQ(r.c->C.NbBonnes, 1);
    EXPECT_EQ(r.c->C.NbOubliees, 1);
}

TEST(Corrige_Imprime, EachCallIsItsOwnJob)
{
    Report r({Q("Q", 2, {1})}, std::string(1, '\1'));
    // Called directly because run expects a single job.
    Corrige_Imprime(*r.c, r.printer, r.dialogs);
    r.c->Ligne_Eleve = "MARTIN";
    Corrige_Imprime(*r.c, r.printer, r.dialogs);
    ASSERT_EQ(r.printer.jobs.size(), 2u);
    EXPECT_EQ(r.printer.jobs[0].title, "DUPONT Zoé");
    EXPECT_EQ(r.printer.jobs[1].title, "MARTIN");
    EXPECT_TRUE(r.printer.jobs[0].ended && r.printer.jobs[1].ended);
}

}  // namespace
