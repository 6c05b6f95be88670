/*
 * Checks how a FrameStyle becomes Motif hints and Qt window flags, and what a framed window does
 * when it is minimized. MotifHintsFor is tested as a plain function over a table. The other tests
 * call SetFrameStyle on real widgets, then read back the flags, the stored style or the window
 * state, the latter after letting the event loop run.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "platform/x11/window_frame.h"

using namespace x11;
using namespace x11::mwm;

TEST(MotifHints, TheStyleAloneDecidesEveryFunctionAndDecoration)
{
    // Both bits are set in every case, even when the fields are 0. They tell the window manager to
    // read both fields, so 0 means none rather than its own default. Together they give the 0x3
    // expected at the end.
    constexpr std::uint32_t both = kFunctions | kDecorations;
    constexpr std::uint32_t caption = kDecorBorder | kDecorTitle;
    // The system menu brings the close function and the menu decoration together. A sizeable
    // border adds the resize function and its handle, and staying on top changes nothing here.
    const struct {
        FrameStyle style;
        MotifHints hints;
    } cases[] = {
        {{.border = Border::None}, {both, 0, 0}},
        // Without a caption bar there is nothing for a menu or a box to sit on.
        {{.border = Border::None, .systemMenu = true, .minimize = true, .maximize = true}, {both, 0, 0}},
        {{.border = Border::Dialog}, {both, kFuncMove, caption}},
        {{.border = Border::Dialog, .stayOnTop = true}, {both, kFuncMove, caption}},
        {{.border = Border::Dialog, .systemMenu = true},
         {both, kFuncMove | kFuncClose, caption | kDecorMenu}},
        {{.border = Border::Sizeable, .systemMenu = true, .minimize = true},
         {both, kFuncMove | kFuncResize | kFuncClose | kFuncMinimize,
          caption | kDecorResizeHandle | kDecorMenu | kDecorMinimize}},
        {{.border = Border::Sizeable, .systemMenu = true, .minimize = true, .maximize = true},
         {both, kFuncMove | kFuncResize | kFuncClose | kFuncMinimize | kFuncMaximize,
          caption | kDecorResizeHandle | kDecorMenu | kDecorMinimize | kDecorMaximize}},
    };
    for (const auto& c : cases) {
        MotifHints h = MotifHintsFor(c.style);
        EXPECT_EQ(h.flags, c.hints.flags);
        EXPECT_EQ(h.functions, c.hints.functions) << int(c.style.border) << c.style.systemMenu;
        EXPECT_EQ(h.decorations, c.hints.decorations) << int(c.style.border) << c.style.systemMenu;
    }
    // The values other programs read in the property.
    EXPECT_EQ(MotifHintsFor({.border = Border::Dialog, .systemMenu = true}), (MotifHints{0x3, 0x24, 0x1a}));
}

TEST(WindowFrame, QtFlagsKeepTheWindowsTypeAndAddNoBoxOfTheirOwn)
{
    QDialog dialog;
    SetFrameStyle(dialog, {.border = Border::Dialog});
    // Setting new window flags could turn the dialog into another kind of window, so its type must
    // be carried over.
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    // This hint stops Qt from adding its default title bar buttons, which makes the absence of the
    // hints below meaningful.
    EXPECT_TRUE(dialog.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                         Qt::WindowMinMaxButtonsHint | Qt::WindowStaysOnTopHint));
    EXPECT_EQ(FrameStyleOf(dialog), (FrameStyle{.border = Border::Dialog}));

    // A child widget given a frame becomes a window of its own.
    QWidget parent;
    QWidget* tool = new QWidget(&parent);
    SetFrameStyle(*tool, {.border = Border::None, .stayOnTop = true});
    EXPECT_TRUE(tool->isWindow());
    EXPECT_TRUE(tool->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(tool->windowFlags() & Qt::WindowStaysOnTopHint);

    // A widget never given a style yields an empty optional, which differs from a style with
    // everything off.
    QWidget plain;
    EXPECT_FALSE(FrameStyleOf(plain));
    SetFrameStyle(plain, {.border = Border::Sizeable, .systemMenu = true, .minimize = true});
    // The second call replaces the whole style rather than adding to it: the minimize box of the
    // first call is gone from both the stored style and the flags.
    SetFrameStyle(plain, {.border = Border::Sizeable, .systemMenu = true, .maximize = true});
    EXPECT_EQ(FrameStyleOf(plain),
              (FrameStyle{.border = Border::Sizeable, .systemMenu = true, .maximize = true}));
    EXPECT_TRUE(plain.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(plain.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(plain.findChildren<QObject*>().size(), 1);  // one keeper, whatever the calls
}

// What a window manager's minimize leaves: a window without a minimize box shows itself again, one with a
// minimize box stays minimized, a hidden one stays hidden.
TEST(WindowFrame, OnlyAWindowWithAMinimizeBoxStaysMinimized)
{
    for (bool minimizeBox : {false, true}) {
        QWidget w;
        SetFrameStyle(w, {.border = Border::Dialog, .minimize = minimizeBox});
        w.show();
        // Stands in for the window manager minimizing the window.
        w.setWindowState(Qt::WindowMinimized);
        // About 200 ms in short waits, so that events following the state change are delivered
        // before the state is read.
        for (int i = 0; i < 20; ++i) QTest::qWait(10);
        EXPECT_EQ(bool(w.windowState() & Qt::WindowMinimized), minimizeBox);
        // Qt counts a minimized window as visible, so this holds in both cases.
        EXPECT_TRUE(w.isVisible());
    }
    QWidget w;
    SetFrameStyle(w, {.border = Border::Dialog});
    w.show();
    w.setWindowState(Qt::WindowMinimized);
    // Hidden before the event loop runs again, so whatever would bring the minimized window back
    // finds it already hidden and must leave it so.
    w.hide();
    for (int i = 0; i < 20; ++i) QTest::qWait(10);
    EXPECT_FALSE(w.isVisible());
}
