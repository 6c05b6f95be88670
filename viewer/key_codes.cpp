#include "viewer/key_codes.h"

#include <QKeyEvent>
#include <string>
#include <unordered_map>

namespace viewer {
namespace {

const std::unordered_map<int, WPARAM>& KeyTable()
{
    static const std::unordered_map<int, WPARAM> table = {
        {Qt::Key_Backspace, 0x08},
        {Qt::Key_Tab, 0x09},
        {Qt::Key_Backtab, 0x09},
        {Qt::Key_Clear, 0x0C},
        {Qt::Key_Return, 0x0D},
        {Qt::Key_Enter, 0x0D},
        {Qt::Key_Shift, 0x10},
        {Qt::Key_Control, 0x11},
        {Qt::Key_Alt, 0x12},
        {Qt::Key_AltGr, 0x12},
        {Qt::Key_Pause, 0x13},
        {Qt::Key_CapsLock, 0x14},
        {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20},
        {Qt::Key_PageUp, 0x21},
        {Qt::Key_PageDown, 0x22},
        {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},
        {Qt::Key_Left, 0x25},
        {Qt::Key_Up, 0x26},
        {Qt::Key_Right, 0x27},
        {Qt::Key_Down, 0x28},
        {Qt::Key_Print, 0x2C},
        {Qt::Key_Insert, 0x2D},
        {Qt::Key_Delete, 0x2E},
        {Qt::Key_Help, 0x2F},
        {Qt::Key_NumLock, 0x90},
        {Qt::Key_ScrollLock, 0x91},
        {Qt::Key_Semicolon, 0xBA},
        {Qt::Key_Colon, 0xBA},
        {Qt::Key_Equal, 0xBB},
        {Qt::Key_Plus, 0xBB},
        {Qt::Key_Comma, 0xBC},
        {Qt::Key_Less, 0xBC},
        {Qt::Key_Minus, 0xBD},
        {Qt::Key_Underscore, 0xBD},
        {Qt::Key_Period, 0xBE},
        {Qt::Key_Greater, 0xBE},
        {Qt::Key_Slash, 0xBF},
        {Qt::Key_Question, 0xBF},
        {Qt::Key_QuoteLeft, 0xC0},
        {Qt::Key_AsciiTilde, 0xC0},
        {Qt::Key_BracketLeft, 0xDB},
        {Qt::Key_BraceLeft, 0xDB},
        {Qt::Key_Backslash, 0xDC},
        {Qt::Key_Bar, 0xDC},
        {Qt::Key_BracketRight, 0xDD},
        {Qt::Key_BraceRight, 0xDD},
        {Qt::Key_Apostrophe, 0xDE},
        {Qt::Key_QuoteDbl, 0xDE},
        // Shifted digits of the US layout give the digit's key.
        {Qt::Key_Exclam, '1'},
        {Qt::Key_At, '2'},
        {Qt::Key_NumberSign, '3'},
        {Qt::Key_Dollar, '4'},
        {Qt::Key_Percent, '5'},
        {Qt::Key_AsciiCircum, '6'},
        {Qt::Key_Ampersand, '7'},
        {Qt::Key_Asterisk, '8'},
        {Qt::Key_ParenLeft, '9'},
        {Qt::Key_ParenRight, '0'},
    };
    return table;
}

WPARAM KeypadKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x60 + WPARAM(qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_Asterisk:
            return 0x6A;
        case Qt::Key_Plus:
            return 0x6B;
        case Qt::Key_Minus:
            return 0x6D;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 0x6E;
        case Qt::Key_Slash:
            return 0x6F;
        default:
            return 0;
    }
}

// Set-1 scan codes of the extended keys by X keycode: they do not follow the PC keyboard's numbering.
int ExtendedScanCodeAt(std::uint32_t keycode)
{
    static const std::unordered_map<std::uint32_t, int> codes = {
        {104, 0x1C},  // keypad Enter
        {105, 0x1D},  // right Ctrl
        {106, 0x35},  // keypad /
        {107, 0x37},  // Print Screen
        {108, 0x38},  // right Alt
        {110, 0x47}, {111, 0x48}, {112, 0x49}, {113, 0x4B}, {114, 0x4D},
        {115, 0x4F}, {116, 0x50}, {117, 0x51}, {118, 0x52}, {119, 0x53},
    };
    auto it = codes.find(keycode);
    return it == codes.end() ? 0 : it->second;
}

// For a key that comes without a keycode: the keycode of the grey key of its virtual key.
std::uint32_t GreyKeycodeOf(WPARAM vk)
{
    static const std::unordered_map<WPARAM, std::uint32_t> keycodes = {
        {0x21, 112}, {0x22, 117}, {0x23, 115}, {0x24, 110}, {0x25, 113}, {0x26, 111},
        {0x27, 114}, {0x28, 116}, {0x2D, 118}, {0x2E, 119}, {0x6F, 106}, {0x90, 77},
    };
    auto it = keycodes.find(vk);
    return it == keycodes.end() ? 0 : it->second;
}

constexpr std::uint32_t kNumLockKeycode = 77;
constexpr std::uint32_t kMaxMainBlockScan = 0x58;  // F12

// X keycodes of the US keyboard's letter positions, row by row, and the letter each carries there.
struct LetterRow {
    std::uint32_t first;
    const char* letters;
};
constexpr LetterRow kLetterRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

char UsLetterAt(std::uint32_t keycode)
{
    for (const LetterRow& row : kLetterRows) {
        std::uint32_t n = std::char_traits<char>::length(row.letters);
        if (keycode >= row.first && keycode < row.first + n) return row.letters[keycode - row.first];
    }
    return 0;
}

// The US keyboard's codes of the punctuation positions, the extra key left of Z included.
WPARAM PunctuationAt(std::uint32_t keycode)
{
    static const std::unordered_map<std::uint32_t, WPARAM> positions = {
        {20, 0xBD}, {21, 0xBB}, {34, 0xDB}, {35, 0xDD}, {47, 0xBA}, {48, 0xDE},
        {49, 0xC0}, {51, 0xDC}, {59, 0xBC}, {60, 0xBE}, {61, 0xBF}, {94, 0xE2},
    };
    auto it = positions.find(keycode);
    return it == positions.end() ? 0 : it->second;
}

constexpr std::uint32_t kDigitRowFirst = 10;  // the 1 key; the row ends with 0
constexpr WPARAM kOem8 = 0xDF;                // a code no US key has
constexpr WPARAM kF10 = 0x79;

WPARAM PositionKey(int qtKey, std::uint32_t keycode, xkb::KeyCap cap)
{
    if (cap.kind == xkb::KeyCap::Kind::Latin) return WPARAM(cap.latin);
    // Without the layout, Qt's letter is the best guess at what the key carries.
    if (cap.kind == xkb::KeyCap::Kind::Unknown && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return WPARAM(qtKey);
    if (keycode >= kDigitRowFirst && keycode < kDigitRowFirst + 10)
        return "1234567890"[keycode - kDigitRowFirst];
    if (WPARAM vk = PunctuationAt(keycode)) return vk;
    char us = UsLetterAt(keycode);
    if (us == 0) return 0;
    // A non-Latin layout's letters keep the US letters of their keys; a letter key that carries a
    // symbol (AZERTY's comma) gets a code of its own rather than the letter it does not show.
    return cap.kind == xkb::KeyCap::Kind::Other ? kOem8 : WPARAM(us);
}

}  // namespace

WPARAM VirtualKey(int qtKey, bool keypad, std::uint32_t keycode, xkb::KeyCap cap)
{
    if (keypad) {
        if (WPARAM vk = KeypadKey(qtKey)) return vk;
    } else if (keycode != 0) {
        if (WPARAM vk = PositionKey(qtKey, keycode, cap)) return vk;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return WPARAM(qtKey);  // the capitals' and digits' ASCII
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + WPARAM(qtKey - Qt::Key_F1);
    auto it = KeyTable().find(qtKey);
    return it == KeyTable().end() ? 0 : it->second;
}

LPARAM KeyData(bool release, bool autoRepeat, int scanCode, bool extended, bool altHeld)
{
    std::uint32_t v = 1;
    v |= std::uint32_t(scanCode & 0xFF) << 16;
    if (extended) v |= 1u << 24;
    if (altHeld) v |= 1u << 29;
    if (release || autoRepeat) v |= 1u << 30;
    if (release) v |= 1u << 31;
    return LPARAM(std::int32_t(v));
}

ScanCode ScanCodeFor(WPARAM vk, std::uint32_t keycode)
{
    if (keycode == 0) keycode = GreyKeycodeOf(vk);
    if (keycode == 0) return {};
    // Num Lock shares its scan code with Pause and is told apart as extended.
    if (keycode == kNumLockKeycode) return {int(keycode - 8), true};
    // The keypad's navigation keys are here too, not extended, unlike the grey keys of the same names.
    if (keycode > 8 && keycode - 8 <= kMaxMainBlockScan) return {int(keycode - 8), false};
    int extended = ExtendedScanCodeAt(keycode);
    return {extended, extended != 0};
}

bool KeyTranslator::Translate(const QKeyEvent& event, KeyMessage& out)
{
    bool release = event.type() == QEvent::KeyRelease;
    // A held key repeats its key-down only, as on the original platform; Qt's repeated releases are not keys.
    if (release && event.isAutoRepeat()) return false;
    std::uint32_t keycode = event.nativeScanCode();
    xkb::KeyCap cap;
    // The layout group is in bits 13 and 14 of the X key event's state.
    if (keycode != 0 && lookup_) cap = lookup_(keycode, (event.nativeModifiers() >> 13) & 3);
    WPARAM vk = VirtualKey(event.key(), event.modifiers() & Qt::KeypadModifier, keycode, cap);
    if (vk == 0) return false;

    bool ctrl = event.modifiers() & Qt::ControlModifier;
    // AltGr is not Alt: on the original platform it is Ctrl+Alt, whose combinations are plain keys.
    bool altKey = event.key() == Qt::Key_Alt;
    bool alt = (event.modifiers() & Qt::AltModifier) || altKey;
    bool system;
    if (altKey && release)
        system = altAlone_ && !ctrl;
    else
        system = (alt && !ctrl) || vk == kF10;
    if (!release || altKey) altAlone_ = altKey && !release;

    ScanCode sc = ScanCodeFor(vk, keycode);
    out.message = system ? (release ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (release ? WM_KEYUP : WM_KEYDOWN);
    out.wParam = vk;
    out.lParam = KeyData(release, event.isAutoRepeat(), sc.code, sc.extended, system && alt);
    return true;
}

}  // namespace viewer
