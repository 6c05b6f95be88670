/*
 * Turns a Qt key event into the message number, wParam and lParam of a Windows-style key message.
 * KeyMessageFor drives it: VirtualKey finds the key's code, ScanCodeFor derives the scan code from
 * that code and the X keycode, and KeyData packs the details into bits. A VirtualKey result of 0
 * stops the translation before the output is written.
 */
#include "viewer/v_keys.h"

#include <QKeyEvent>
#include <unordered_map>

namespace viewer {
namespace {

// Built once, on the first call. Qt names a key by the character it produces, so the plain and the
// shifted symbol need an entry each with the same code: Key_Semicolon and Key_Colon both give
// 0xBA.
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

// Codes for keys whose meaning differs on the keypad: Key_7 gives 0x67 here but 0x37 in the main
// block. 0 sends VirtualKey on to its general lookup, which handles keys such as the keypad's
// Enter.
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

bool IsExtendedKey(WPARAM vk)
{
    return (vk >= 0x21 && vk <= 0x28) || vk == 0x2D || vk == 0x2E || vk == 0x6F || vk == 0x90;
}

// Set-1 scan codes of the extended navigation keys, whose X keycodes do not follow the PC keyboard.
int ExtendedScanCode(WPARAM vk)
{
    switch (vk) {
        case 0x21:
            return 0x49;
        case 0x22:
            return 0x51;
        case 0x23:
            return 0x4F;
        case 0x24:
            return 0x47;
        case 0x25:
            return 0x4B;
        case 0x26:
            return 0x48;
        case 0x27:
            return 0x4D;
        case 0x28:
            return 0x50;
        case 0x2D:
            return 0x52;
        case 0x2E:
            return 0x53;
        case 0x6F:
            return 0x35;
        case 0x90:
            return 0x45;
        default:
            return 0;
    }
}

}  // namespace

WPARAM VirtualKey(int qtKey, bool keypad)
{
    // The keypad goes first, since its digits would otherwise match the main block's range below.
    if (keypad) {
        if (WPARAM vk = KeypadKey(qtKey)) return vk;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return WPARAM(qtKey);  // the capitals' and digits' ASCII
    // F1 to F24 are consecutive in both numberings: F5 gives 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + WPARAM(qtKey - Qt::Key_F1);
    auto it = KeyTable().find(qtKey);
    return it == KeyTable().end() ? 0 : it->second;
}

// Releasing A, scan code 0x1E, gives 0xC01E0001: count 1, the scan code shifted by 16, and bits 30
// and 31 set because a released key was down before. A first press leaves both bits clear.
LPARAM KeyData(bool release, bool autoRepeat, int scanCode, bool extended)
{
    std::uint32_t v = 1;
    v |= std::uint32_t(scanCode & 0xFF) << 16;
    if (extended) v |= 1u << 24;
    if (release || autoRepeat) v |= 1u << 30;
    if (release) v |= 1u << 31;
    // Through the signed 32-bit type a release stays negative even where LPARAM is wider.
    return LPARAM(std::int32_t(v));
}

// For a key that is not extended, X keycode 38 gives scan code 30. Keycodes outside 9 to 96 give
// 0, and the lower bound also keeps the unsigned subtraction from wrapping.
ScanCode ScanCodeFor(WPARAM vk, std::uint32_t nativeScanCode)
{
    // Extended keys must be taken out first, because the subtraction below would give wrong codes
    // for them.
    if (IsExtendedKey(vk)) return {ExtendedScanCode(vk), true};
    // X keycodes are the PC keyboard's scan codes plus 8 for the main block.
    if (nativeScanCode > 8 && nativeScanCode - 8 <= 0x58) return {int(nativeScanCode - 8), false};
    return {0, false};
}

bool KeyMessageFor(const QKeyEvent& event, KeyMessage& out)
{
    bool keypad = event.modifiers() & Qt::KeypadModifier;
    WPARAM vk = VirtualKey(event.key(), keypad);
    if (vk == 0) return false;
    bool release = event.type() == QEvent::KeyRelease;
    // A held key repeats its key-down only, as on the original platform; Qt's repeated releases are not keys.
    if (release && event.isAutoRepeat()) return false;
    ScanCode sc = ScanCodeFor(vk, event.nativeScanCode());
    out.message = release ? WM_KEYUP : WM_KEYDOWN;
    out.wParam = vk;
    out.lParam = KeyData(release, event.isAutoRepeat(), sc.code, sc.extended);
    return true;
}

}  // namespace viewer
