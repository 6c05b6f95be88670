/*
 * Checks the result form, which turns the counts, the number of questions and the help line of the
 * shared review state into labels and a mark out of 20. The form keeps a reference to that state
 * and reads it at each showing, so the tests change the state after building the form and then
 * show it again.
 */
#include "review/eresult.h"

#include <gtest/gtest.h>

#include "platform/core/ansi.h"
#include "platform/glyph_button.h"
#include "platform/label.h"
#include "tests/review/review_fixture.h"
#include "tests/support/when_modal.h"

namespace {

struct Case {
    int nbQuestions;
    Comptes c;
    std::string aides;
    std::string note;
};

TEST(TE_Result, ShowsTheCountsTheHelpLineAndTheMark)
{
    // The counts are good, wrong and forgotten. With 20 questions a wrong answer costs 1 and a
    // forgotten one 0.5, so {39, 1, 1} gives 20 - 1 - 0.5 = 18.50. The mark is padded to five
    // characters, hence the space before 0.00.
    const std::vector<Case> cases = {
        {20, {40, 0, 0}, "0", "20.00"},
        {20, {40, 0, 0}, "2", "19.00"},  // two help requests cost one point
        {20, {39, 1, 1}, "0", "18.50"},
        {10, {19, 1, 1}, "0", "17.00"},    // with 10 questions a wrong costs 2, a forgotten 1
        {20, {0, 0, 3}, "0", " 0.00"},     // no good proposal
        {20, {1, 30, 0}, "0", " 0.00"},    // never below 0
        {20, {40, 0, 0}, "abc", "20.00"},  // not a number: no help request
    };
    auto commun = reviewtest::Commun({});
    TE_Result form(*commun);
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.note + " " + cs.aides);
        commun->Q.NbQuestions = static_cast<std::uint8_t>(cs.nbQuestions);
        commun->C = cs.c;
        commun->Ligne_Aides = cs.aides;
        // Called directly, so the labels are filled without opening a modal window.
        form.FormShow();
        EXPECT_EQ(form.B->caption(), QString::number(cs.c.NbBonnes));
        EXPECT_EQ(form.M->caption(), QString::number(cs.c.NbMauvaises));
        EXPECT_EQ(form.O->caption(), QString::number(cs.c.NbOubliees));
        EXPECT_EQ(form.A->caption().toStdString(), cs.aides);
        EXPECT_EQ(form.L_Note->caption().toStdString(), cs.note);
    }
}

TEST(TE_Result, EachShowingRecomputesAndOkCloses)
{
    auto commun = reviewtest::Commun({});
    commun->Q.NbQuestions = 20;
    commun->C = {40, 0, 0};
    commun->Ligne_Aides = "0";
    TE_Result form(*commun);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Résultats"));
    QString shown;
    WhenModal script;
    script.then([&](QWidget* w) {
        shown = qobject_cast<TE_Result*>(w)->L_Note->caption();
        // Were this to close the form, exec() would return Rejected and the check for Accepted
        // below would fail.
        QMetaObject::invokeMethod(w, "reject");  // Escape does not close it
        qobject_cast<TE_Result*>(w)->BitBtn1->click();
    });
    // Changed between building and showing: the label must give 20 - 1 = 19.00, not the 20.00 of
    // the earlier counts.
    commun->C.NbMauvaises = 1;
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(shown, "19.00");
    EXPECT_EQ(script.leftOpen, 0);
}

}  // namespace
