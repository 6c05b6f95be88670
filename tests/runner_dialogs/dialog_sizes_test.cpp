#include <gtest/gtest.h>

#include <QWidget>

#include "platform/design.h"
#include "platform/x11/window_frame.h"
#include "questionnaire/core/u_commun.h"
#include "runner/r_aide.h"
#include "runner/r_eleve.h"
#include "runner/r_imghlp.h"
#include "runner/r_outils.h"
#include "runner/r_ouvre.h"
#include "runner/r_result.h"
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

// What the window manager may offer on each window: a dialog frame moves and nothing else; the video
// window adds its window menu's Close, a minimize and a sizing border; the help picture window also a
// maximize. Only the last two may be minimized.
TEST(Cadres, TheWindowManagerOffersTheFramesFunctionsOnly)
{
    using namespace x11::mwm;
    U_Commun commun;
    FakeDialogs dialogs;
    TF_Aide aide(commun, dialogs, [] {});
    TF_ELEVE eleve(commun, dialogs);
    TF_Ouvre ouvre(commun, dialogs);
    TR_FRESULT resultat(commun);
    TRF_Outils outils(commun, dialogs);
    TR_ImageHLP image;
    TVisio visio([] {});
    constexpr std::uint32_t dialog = kDecorBorder | kDecorTitle;
    constexpr std::uint32_t sizeable =
        kDecorBorder | kDecorResizeHandle | kDecorTitle | kDecorMenu | kDecorMinimize;
    constexpr std::uint32_t sizeableFunctions = kFuncMove | kFuncResize | kFuncClose | kFuncMinimize;
    const struct {
        const char* name;
        QWidget* w;
        std::uint32_t functions, decorations;
        bool onTop;
    } cases[] = {
        {"F_Aide", &aide, kFuncMove, dialog, false},
        {"F_ELEVE", &eleve, kFuncMove, dialog, false},
        {"F_Ouvre", &ouvre, kFuncMove, dialog, false},
        {"R_FRESULT", &resultat, kFuncMove, dialog, false},
        {"RF_Outils", &outils, kFuncMove, dialog, true},
        {"Visio", &visio, sizeableFunctions, sizeable, true},
        {"R_ImageHLP", &image, sizeableFunctions | kFuncMaximize, sizeable | kDecorMaximize, false},
    };
    for (const auto& c : cases) {
        std::optional<x11::FrameStyle> style = x11::FrameStyleOf(*c.w);
        ASSERT_TRUE(style) << c.name;
        x11::MotifHints h = x11::MotifHintsFor(*style);
        EXPECT_EQ(h.flags, kFunctions | kDecorations) << c.name;
        EXPECT_EQ(h.functions, c.functions) << c.name;
        EXPECT_EQ(h.decorations, c.decorations) << c.name;
        EXPECT_EQ(bool(c.w->windowFlags() & Qt::WindowStaysOnTopHint), c.onTop) << c.name;
    }
}
