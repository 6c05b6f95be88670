/*
 * Checks the key functions of v_keys.h: a Qt key becomes a Windows virtual-key code, an X keycode
 * becomes a scan code, and KeyMessageFor puts both into one message or refuses the event.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "viewer/v_keys.h"

using namespace viewer;

TEST(VirtualKey, MapsQtKeysToTheOriginalCodes)
{
    // Each entry holds Qt's key, the keypad flag and the expected code. The flag matters for
    // digits: 5 on the keypad is 0x65, in a range apart from the main row's 0x30 to 0x39.
    const std::tuple<int, bool, WPARAM> cases[] = {
        {Qt::Key_A, false, 0x41},      {Qt::Key_Z, false, 0x5A},        {Qt::Key_0, false, 0x30},
        {Qt::Key_9, false, 0x39},      {Qt::Key_F1, false, 0x70},       {Qt::Key_F12, false, 0x7B},
        {Qt::Key_PageUp, false, 0x21}, {Qt::Key_PageDown, false, 0x22}, {Qt::Key_Escape, false, 0x1B},
        {Qt::Key_Return, false, 0x0D}, {Qt::Key_Enter, false, 0x0D},    {Qt::Key_Space, false, 0x20},
        {Qt::Key_Left, false, 0x25},   {Qt::Key_Down, false, 0x28},     {Qt::Key_Delete, false, 0x2E},
        {Qt::Key_Shift, false, 0x10},  {Qt::Key_Tab, false, 0x09},      {Qt::Key_Exclam, false, 0x31},
        {Qt::Key_Comma, false, 0xBC},  {Qt::Key_5, true, 0x65},         {Qt::Key_Asterisk, true, 0x6A},
        {Qt::Key_PageUp, true, 0x21},  {Qt::Key_unknown, false, 0},
    };
    for (auto [key, keypad, vk] : cases) EXPECT_EQ(VirtualKey(key, keypad), vk) << std::hex << key;
}

TEST(KeyData, RepeatScanAndTransitionBits)
{
    // The arguments are release, repeat, scan code and extended. The scan code sits above a repeat
    // count of 1, and a repeat adds bit 30.
    EXPECT_EQ(KeyData(false, false, 0x1E, false), 0x001E0001);
    EXPECT_EQ(KeyData(false, true, 0x1E, false), 0x401E0001);
    EXPECT_EQ(std::uint32_t(KeyData(true, false, 0x1E, false)), 0xC01E0001u);
    EXPECT_EQ(KeyData(false, false, 0x49, true), 0x01490001);
}

TEST(KeyData, ScanCodesFromXKeycodesAndForExtendedKeys)
{
    // The keycode less 8: 38 - 8 = 30 = 0x1E.
    EXPECT_EQ(ScanCodeFor(0x41, 38).code, 0x1E);  // X keycode of A
    EXPECT_FALSE(ScanCodeFor(0x41, 38).extended);
    EXPECT_EQ(ScanCodeFor(0x21, 112).code, 0x49);  // Page Up
    EXPECT_TRUE(ScanCodeFor(0x21, 112).extended);
    EXPECT_EQ(ScanCodeFor(0x41, 0).code, 0);  // no native code offscreen
}

TEST(KeyMessageFor, PressAndRelease)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, 56, 0, 0, "b");
    KeyMessage m;
    ASSERT_TRUE(KeyMessageFor(press, m));
    EXPECT_EQ(m.message, WM_KEYDOWN);
    EXPECT_EQ(m.wParam, 0x42u);
    // Keycode 56 gives scan code 48 = 0x30, placed at bit 16.
    EXPECT_EQ(m.lParam, 0x00300001);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, 56, 0, 0, "b");
    ASSERT_TRUE(KeyMessageFor(release, m));
    EXPECT_EQ(m.message, WM_KEYUP);
    EXPECT_EQ(std::uint32_t(m.lParam), 0xC0300001u);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, 56, 0, 0, "b", true);
    ASSERT_TRUE(KeyMessageFor(repeat, m));
    EXPECT_EQ(m.lParam, 0x40300001);  // previous state down
    // Qt can report auto-repeat as pairs of release and press, whereas Windows repeats the
    // key-down alone, so this release must give no message.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, 56, 0, 0, "b", true);
    EXPECT_FALSE(KeyMessageFor(repeatRelease, m));
    // With no keycode and a dead key there is no virtual key to send.
    QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Acute, Qt::NoModifier);
    EXPECT_FALSE(KeyMessageFor(dead, m));
}
