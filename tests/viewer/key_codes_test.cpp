/*
 * Checks how Qt key events become Windows key messages, from the parts to the whole. VirtualKey
 * supplies wParam, ScanCodeFor and KeyData supply lParam, and KeyTranslator combines them while
 * following a sequence of events. The layout tests build real XKB layouts by name and are skipped
 * where those cannot be built. Keycodes are X keycodes, and an omitted or zero one stands for an
 * event without a native key.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <tuple>
#include <vector>

#include "platform/xkb/keyboard_layout.h"
#include "viewer/key_codes.h"

using namespace viewer;
using xkb::KeyboardLayout;
using xkb::KeyCap;

// With no keycode, Qt's key and the keypad flag are all there is to go by. An exclamation mark
// gives 0x31, the 1 key that types it on a US keyboard. The keypad flag moves 5 to 0x65, while
// Page Up stays 0x21 with or without it, and an unknown key gives 0.
TEST(VirtualKey, MapsQtKeysOfKeysWithoutAKeycode)
{
    const std::tuple<int, bool, WPARAM> cases[] = {
        {Qt::Key_A, false, 0x41},      {Qt::Key_Z, false, 0x5A},        {Qt::Key_0, false, 0x30},
        {Qt::Key_9, false, 0x39},      {Qt::Key_F1, false, 0x70},       {Qt::Key_F12, false, 0x7B},
        {Qt::Key_PageUp, false, 0x21}, {Qt::Key_PageDown, false, 0x22}, {Qt::Key_Escape, false, 0x1B},
        {Qt::Key_Return, false, 0x0D}, {Qt::Key_Enter, false, 0x0D},    {Qt::Key_Space, false, 0x20},
        {Qt::Key_Left, false, 0x25},   {Qt::Key_Down, false, 0x28},     {Qt::Key_Delete, false, 0x2E},
        {Qt::Key_Shift, false, 0x10},  {Qt::Key_Tab, false, 0x09},      {Qt::Key_Exclam, false, 0x31},
        {Qt::Key_Comma, false, 0xBC},  {Qt::Key_5, true, 0x65},         {Qt::Key_Asterisk, true, 0x6A},
        {Qt::Key_PageUp, true, 0x21},  {Qt::Key_AltGr, false, 0x12},    {Qt::Key_unknown, false, 0},
    };
    for (auto [key, keypad, vk] : cases) EXPECT_EQ(VirtualKey(key, keypad), vk) << std::hex << key;
}

// The codes a key sends on a layout: what Qt reports for it does not matter where the key has a position.
TEST(VirtualKey, LettersByLayoutEverythingElseByPosition)
{
    struct Case {
        const char* layouts;
        // Index from zero into the comma-separated layouts: in "us,fr", group 1 is fr.
        std::uint32_t group;
        std::uint32_t keycode;
        // Keycode 10 on the US layout is listed with both Key_1 and Key_Exclam, and must give '1'
        // for each.
        int qtKey;
        WPARAM vk;
    };
    // Keycode 24 shows the letter rule: 'Q' on us, 'A' on fr. Keycode 58 is M on us, but fr has a
    // comma there, so it gets 0xDF rather than a letter or the comma's 0xBC, which belongs to
    // keycode 59. On ru the letters are not Latin, so keycode 24 falls back to 'Q' and keycode 47
    // to 0xBA, as on us.
    const Case cases[] = {
        // US
        {"us", 0, 24, Qt::Key_Q, 'Q'},
        {"us", 0, 38, Qt::Key_A, 'A'},
        {"us", 0, 58, Qt::Key_M, 'M'},
        {"us", 0, 10, Qt::Key_1, '1'},
        {"us", 0, 10, Qt::Key_Exclam, '1'},
        {"us", 0, 19, Qt::Key_ParenRight, '0'},
        {"us", 0, 20, Qt::Key_Minus, 0xBD},
        {"us", 0, 21, Qt::Key_Equal, 0xBB},
        {"us", 0, 34, Qt::Key_BracketLeft, 0xDB},
        {"us", 0, 35, Qt::Key_BracketRight, 0xDD},
        {"us", 0, 47, Qt::Key_Semicolon, 0xBA},
        {"us", 0, 48, Qt::Key_Apostrophe, 0xDE},
        {"us", 0, 49, Qt::Key_QuoteLeft, 0xC0},
        {"us", 0, 51, Qt::Key_Backslash, 0xDC},
        {"us", 0, 59, Qt::Key_Comma, 0xBC},
        {"us", 0, 60, Qt::Key_Period, 0xBE},
        {"us", 0, 61, Qt::Key_Slash, 0xBF},
        {"us", 0, 94, Qt::Key_Less, 0xE2},
        {"us", 0, 65, Qt::Key_Space, 0x20},
        {"us", 0, 67, Qt::Key_F1, 0x70},
        // French: the letters the layout puts on the keys, the digit row as digits, the rest by position
        {"fr", 0, 24, Qt::Key_A, 'A'},
        {"fr", 0, 25, Qt::Key_Z, 'Z'},
        {"fr", 0, 38, Qt::Key_Q, 'Q'},
        {"fr", 0, 47, Qt::Key_M, 'M'},
        {"fr", 0, 52, Qt::Key_W, 'W'},
        {"fr", 0, 10, Qt::Key_Ampersand, '1'},
        {"fr", 0, 11, Qt::Key_Eacute, '2'},
        {"fr", 0, 12, Qt::Key_QuoteDbl, '3'},
        {"fr", 0, 13, Qt::Key_Apostrophe, '4'},
        {"fr", 0, 14, Qt::Key_ParenLeft, '5'},
        {"fr", 0, 15, Qt::Key_Minus, '6'},
        {"fr", 0, 16, Qt::Key_Egrave, '7'},
        {"fr", 0, 17, Qt::Key_Underscore, '8'},
        {"fr", 0, 18, Qt::Key_Ccedilla, '9'},
        {"fr", 0, 19, Qt::Key_Agrave, '0'},
        {"fr", 0, 20, Qt::Key_ParenRight, 0xBD},
        {"fr", 0, 21, Qt::Key_Equal, 0xBB},
        {"fr", 0, 34, Qt::Key_Dead_Circumflex, 0xDB},
        {"fr", 0, 35, Qt::Key_Dollar, 0xDD},
        {"fr", 0, 48, Qt::Key_Ugrave, 0xDE},
        {"fr", 0, 49, Qt::Key_twosuperior, 0xC0},
        {"fr", 0, 51, Qt::Key_Asterisk, 0xDC},
        {"fr", 0, 58, Qt::Key_Comma, 0xDF},  // a letter's place without a letter
        {"fr", 0, 59, Qt::Key_Semicolon, 0xBC},
        {"fr", 0, 60, Qt::Key_Colon, 0xBE},
        {"fr", 0, 61, Qt::Key_Exclam, 0xBF},
        {"fr", 0, 94, Qt::Key_Less, 0xE2},
        // The active layout is the event's group
        {"us,fr", 1, 24, Qt::Key_A, 'A'},
        {"us,fr", 0, 24, Qt::Key_Q, 'Q'},
        {"us,fr", 1, 58, Qt::Key_Comma, 0xDF},
        // A non-Latin layout's letter keys keep the US letters
        {"ru", 0, 24, Qt::Key_unknown, 'Q'},
        {"ru", 0, 47, Qt::Key_unknown, 0xBA},
    };
    for (const Case& c : cases) {
        auto layout = KeyboardLayout::FromNames(c.layouts);
        // Skipping leaves the whole test, so the cases after the first layout that cannot be built
        // are not checked either.
        if (!layout) GTEST_SKIP() << "no XKB rules for " << c.layouts;
        KeyCap cap = layout->CapOn(c.keycode, c.group);
        EXPECT_EQ(VirtualKey(c.qtKey, false, c.keycode, cap), c.vk)
            << c.layouts << " group " << c.group << " keycode " << c.keycode;
    }
}

TEST(VirtualKey, WithoutTheLayoutQtsLetterStands)
{
    // No key cap is passed in these calls. A Latin letter from Qt wins over the position, so
    // keycode 24 gives A although it is Q on a US keyboard. Other keys go by position: keycode 11
    // is the 2 key, and keycode 58 gives 'M' (0x4D) even though Qt reports a comma.
    EXPECT_EQ(VirtualKey(Qt::Key_A, false, 24), 0x41u);
    EXPECT_EQ(VirtualKey(Qt::Key_Eacute, false, 11), 0x32u);
    EXPECT_EQ(VirtualKey(Qt::Key_Comma, false, 58), 0x4Du);
}

// The arguments are release, repeat, scan code, extended and, optionally, Alt. The low word is a
// repeat count of 1, the scan code starts at bit 16, extended is bit 24, Alt bit 29, previously
// down bit 30 and release bit 31. A release of scan code 0x1E is thus 0x001E0000 + 1 + 0xC0000000
// = 0xC01E0001, since a released key was down before.
TEST(KeyData, RepeatScanAltAndTransitionBits)
{
    EXPECT_EQ(KeyData(false, false, 0x1E, false), 0x001E0001);
    EXPECT_EQ(KeyData(false, true, 0x1E, false), 0x401E0001);
    // Cast to 32 unsigned bits so that a set bit 31 compares equal to the literal, whatever the
    // sign and width of LPARAM.
    EXPECT_EQ(std::uint32_t(KeyData(true, false, 0x1E, false)), 0xC01E0001u);
    EXPECT_EQ(KeyData(false, false, 0x49, true), 0x01490001);
    EXPECT_EQ(KeyData(false, false, 0x3E, false, true), 0x203E0001);
}

// Two physical keys can share a virtual key, and the keycode tells them apart: Enter is 36 or 104,
// both with scan code 0x1C, but just the keypad one is extended. For the keycodes from 36 to 96 in
// this table the scan code is the keycode less 8, as in 38 - 8 = 30 = 0x1E. The higher ones, such
// as 115 for End, have no such rule and are extended.
TEST(KeyData, ScanCodesAndExtendedKeysFromTheKeycode)
{
    struct Case {
        WPARAM vk;
        std::uint32_t keycode;
        int scan;
        bool extended;
    };
    const Case cases[] = {
        {0x41, 38, 0x1E, false},  // A
        {0x0D, 36, 0x1C, false},  // Enter
        {0x0D, 104, 0x1C, true},  // keypad Enter
        {0x11, 37, 0x1D, false},  // left Ctrl
        {0x11, 105, 0x1D, true},  // right Ctrl
        {0x12, 64, 0x38, false},  // left Alt
        {0x12, 108, 0x38, true},  // right Alt
        {0x6F, 106, 0x35, true},  // keypad /
        {0x6A, 63, 0x37, false},  // keypad *
        {0x90, 77, 0x45, true},   // Num Lock
        {0x23, 115, 0x4F, true},  // End
        {0x23, 87, 0x4F, false},  // keypad End, Num Lock off
        {0x24, 110, 0x47, true},  // Home
        {0x24, 79, 0x47, false},  // keypad Home
        {0x26, 80, 0x48, false},  // keypad Up
        {0x21, 112, 0x49, true},  // Page Up
        {0x22, 89, 0x51, false},  // keypad Page Down
        {0x2D, 90, 0x52, false},  // keypad Insert
        {0x2E, 119, 0x53, true},  // Delete
        {0x2E, 91, 0x53, false},  // keypad Delete
        {0x7B, 96, 0x58, false},  // F12
        {0xE2, 94, 0x56, false},  // the extra key left of Z
        {0x21, 0, 0x49, true},    // no keycode: from the virtual key
        {0x41, 0, 0, false},
    };
    for (const Case& c : cases) {
        // With keycode 0 the virtual key alone decides: Page Up still gets 0x49 and the extended
        // flag, while the letter A gets 0.
        ScanCode sc = ScanCodeFor(c.vk, c.keycode);
        EXPECT_EQ(sc.code, c.scan) << "keycode " << c.keycode;
        EXPECT_EQ(sc.extended, c.extended) << "keycode " << c.keycode;
    }
}

namespace {

// A key event as the X platform reports it: Qt's key and modifiers, the X keycode and state.
struct Key {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers mods;
    // Zero where the event carries no native key.
    std::uint32_t keycode = 0;
    bool repeat = false;
    // Handed to Qt as the event's native modifiers.
    std::uint32_t state = 0;
};

struct Sent {
    UINT message;
    WPARAM vk;
    // The message's lParam cut to 32 unsigned bits.
    std::uint32_t data;
    bool operator==(const Sent&) const = default;
};

// One translator takes the whole sequence, because what an event gives can depend on those before
// it. An event that Translate refuses adds nothing, so the result can be shorter than the input.
std::vector<Sent> Translate(KeyTranslator& keys, const std::vector<Key>& events)
{
    std::vector<Sent> out;
    for (const Key& k : events) {
        QKeyEvent e(k.type, k.key, k.mods, k.keycode, 0, k.state, QString(), k.repeat);
        KeyMessage m;
        if (keys.Translate(e, m)) out.push_back({m.message, m.wParam, std::uint32_t(m.lParam)});
    }
    return out;
}

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;

}  // namespace

TEST(KeyTranslator, PressRepeatAndRelease)
{
    KeyTranslator keys;
    auto sent = Translate(keys, {Key(Press, Qt::Key_B, {}, 56), Key(Press, Qt::Key_B, {}, 56, true),
                                 Key(Release, Qt::Key_B, {}, 56, true), Key(Release, Qt::Key_B, {}, 56),
                                 Key(Press, Qt::Key_Dead_Acute, {})});
    // Five events give three messages: the release that belongs to the auto-repeat is dropped, and
    // so is the dead key, which has no keycode. The scan code is 56 - 8 = 0x30, and the repeated
    // press adds bit 30.
    std::vector<Sent> expected = {
        {WM_KEYDOWN, 0x42, 0x00300001}, {WM_KEYDOWN, 0x42, 0x40300001}, {WM_KEYUP, 0x42, 0xC0300001}};
    EXPECT_EQ(sent, expected);
}

TEST(KeyTranslator, AltCombinationsAndF10AreSystemKeys)
{
    const auto alt = Qt::AltModifier;
    const auto ctrl = Qt::ControlModifier;
    struct Case {
        const char* what;
        std::vector<Key> events;
        std::vector<Sent> expected;
    };
    // Bit 29 is set on the Alt press although the event's own modifiers are empty. A lone tap ends
    // in WM_SYSKEYUP, but once F4 has come in between, letting Alt go is a plain WM_KEYUP without
    // bit 29. F10 is a system key with that bit clear. Ctrl held with Alt makes X an ordinary key,
    // and AltGr sends ordinary messages as the extended Alt key.
    const Case cases[] = {
        {"Alt tapped alone",
         {Key(Press, Qt::Key_Alt, {}, 64), Key(Release, Qt::Key_Alt, alt, 64)},
         {{WM_SYSKEYDOWN, 0x12, 0x20380001}, {WM_SYSKEYUP, 0x12, 0xE0380001}}},
        {"Alt+F4, Alt let go last",
         {Key(Press, Qt::Key_Alt, {}, 64), Key(Press, Qt::Key_F4, alt, 70), Key(Release, Qt::Key_F4, alt, 70),
          Key(Release, Qt::Key_Alt, alt, 64)},
         {{WM_SYSKEYDOWN, 0x12, 0x20380001},
          {WM_SYSKEYDOWN, 0x73, 0x203E0001},
          {WM_SYSKEYUP, 0x73, 0xE03E0001},
          {WM_KEYUP, 0x12, 0xC0380001}}},
        {"F10",
         {Key(Press, Qt::Key_F10, {}, 76), Key(Release, Qt::Key_F10, {}, 76)},
         {{WM_SYSKEYDOWN, 0x79, 0x00440001}, {WM_SYSKEYUP, 0x79, 0xC0440001}}},
        {"Ctrl+Alt+X",
         {Key(Press, Qt::Key_X, ctrl | alt, 53), Key(Release, Qt::Key_X, ctrl | alt, 53)},
         {{WM_KEYDOWN, 0x58, 0x002D0001}, {WM_KEYUP, 0x58, 0xC02D0001}}},
        {"AltGr",
         {Key(Press, Qt::Key_AltGr, {}, 108), Key(Release, Qt::Key_AltGr, {}, 108)},
         {{WM_KEYDOWN, 0x12, 0x01380001}, {WM_KEYUP, 0x12, 0xC1380001}}},
    };
    for (const Case& c : cases) {
        // A new translator for each case keeps an Alt press in one from affecting the next.
        KeyTranslator keys;
        EXPECT_EQ(Translate(keys, c.events), c.expected) << c.what;
    }
}

TEST(KeyTranslator, AsksTheLayoutWithTheEventsGroup)
{
    auto layout = KeyboardLayout::FromNames("us,fr");
    if (!layout) GTEST_SKIP() << "no XKB rules";
    // The lambda refers to the layout, so the layout must outlive the translator.
    KeyTranslator keys(
        [&](std::uint32_t keycode, std::uint32_t group) { return layout->CapOn(keycode, group); });
    // Qt's key is what the key shows now; the code follows the layout group in the X state's bits 13-14.
    auto sent = Translate(
        keys, {Key(Press, Qt::Key_Q, {}, 24, false, 0), Key(Press, Qt::Key_A, {}, 24, false, 1 << 13)});
    // Both presses are of keycode 24, scan code 0x10, so the group alone turns Q into A.
    std::vector<Sent> expected = {{WM_KEYDOWN, 'Q', 0x00100001}, {WM_KEYDOWN, 'A', 0x00100001}};
    EXPECT_EQ(sent, expected);
}
