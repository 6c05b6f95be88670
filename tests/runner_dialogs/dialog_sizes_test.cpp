#include <gtest/gtest.h>

#include <QWidget>

#include "platform/design.h"
#include "questionnaire/core/u_commun.h"
#include "runner/r_aide.h"
#include "runner/r_eleve.h"
#include "runner/r_imghlp.h"
#include "runner/r_ouvre.h"
#include "runner/uvisio.h"
#include "tests/support/fake_dialogs.h"

// The dialogs have a dialog frame of a fixed client size; the video and help picture windows a
// sizeable one, their client areas inside outer sizes of 158 x 153 and 209 x 224.
TEST(Cadres, DialogsKeepTheirSizeTheOtherWindowsCanBeResized)
{
    U_Commun commun;
    FakeDialogs dialogs;
    TF_Aide aide(commun, dialogs, [] {});
    TF_ELEVE eleve(commun, dialogs);
    TF_Ouvre ouvre(commun, dialogs);
    TR_ImageHLP image;
    TVisio visio([] {});
    const design::Scale s;
    const struct {
        QWidget* w;
        int width, height;
        bool fixe;
    } cases[] = {
        {&aide, 548, 223, true},   {&eleve, 408, 110, true},  {&ouvre, 371, 258, true},
        {&image, 201, 189, false}, {&visio, 150, 118, false},
    };
    for (const auto& c : cases) {
        const std::string nom = c.w->objectName().toStdString();
        EXPECT_EQ(c.w->size(), QSize(s(c.width), s(c.height))) << nom;
        EXPECT_EQ(c.w->minimumSize() == c.w->maximumSize(), c.fixe) << nom;
    }
}
