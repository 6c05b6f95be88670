/*
 * Shows one results window several times with changing counts in the shared state, and checks that
 * its captions follow and that Escape does not close it.
 */
#include "runner/r_result.h"

#include "platform/glyph_button.h"
#include "platform/label.h"
#include "questionnaire/core/u_commun.h"
#include "tests/runner/runner_fixture.h"

#include <gtest/gtest.h>
#include <QTest>

TEST(Resultats, CaptionsAndMarkAtEveryShowing)
{
    U_Commun commun;
    TR_FRESULT r(commun);
    EXPECT_EQ(r.windowTitle(), QString::fromUtf8("Résultats au questionnaire"));
    EXPECT_FALSE(r.windowFlags() & Qt::WindowCloseButtonHint);
    struct Cas {
        std::uint8_t n;
        Comptes c;
        std::int16_t aides;
        const char *br, *o, *mr, *note;
    };
    // The second count belongs to L_MR and the third to L_O: {2, 1, 0} shows 1 and 0 there. The
    // mark takes five characters, hence the leading space in " 0.00".
    const Cas cas[] = {{3, {2, 1, 0}, 0, "2", "0", "1", "13.33"},
                       {20, {40, 1, 1}, 2, "40", "1", "1", "17.50"},
                       {1, {0, 0, 0}, 0, "0", "0", "0", " 0.00"}};
    for (const Cas& c : cas) {
        commun.Q.NbQuestions = c.n;
        commun.C = c.c;
        commun.NbAides = c.aides;
        // Proves that the handler ran: the checks inside it would otherwise be skipped without a
        // failure.
        int vus = 0;
        WhenModal modaux;
        modaux.every([&](QWidget* w) {
            if (w != &r) return;
            ++vus;
            EXPECT_EQ(r.L_BR->caption(), c.br);
            EXPECT_EQ(r.L_O->caption(), c.o);
            EXPECT_EQ(r.L_MR->caption(), c.mr);
            EXPECT_EQ(r.L_note->caption(), c.note);
            QTest::keyClick(&r, Qt::Key_Escape);
            EXPECT_TRUE(r.isVisible()) << "Escape does not close it";
            QTest::keyClick(r.BitBtn1, Qt::Key_Space);
        });
        EXPECT_EQ(r.exec(), QDialog::Accepted);
        EXPECT_EQ(vus, 1);
    }
}
