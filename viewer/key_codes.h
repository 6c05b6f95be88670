#pragma once

#include <cstdint>
#include <functional>

#include "platform/xkb/keyboard_layout.h"
#include "viewer/win_types.h"

class QKeyEvent;

namespace viewer {

// The original platform's virtual-key code of a key; 0 when it has none. Keypad keys go by Qt's key,
// which follows Num Lock. A key with an X keycode (a position on the PC keyboard) then goes by the
// letter its layout puts on it, else by its position: the digit row gives '0' to '9' and the punctuation
// keys the US keyboard's codes for that position, on every layout. Other keys, and keys that come without
// a keycode, go by Qt's key.
WPARAM VirtualKey(int qtKey, bool keypad, std::uint32_t keycode = 0, xkb::KeyCap cap = {});

// The key message's lParam: repeat count 1 in bits 0-15, scan code in 16-23, extended key in 24,
// Alt held in 29, previous key state in 30, transition state in 31.
LPARAM KeyData(bool release, bool autoRepeat, int scanCode, bool extended, bool altHeld = false);

// Scan code and extended flag of a key, from its X keycode (the PC keyboard's scan code plus 8 on the
// main block and the keypad); from the virtual key when the key comes without a keycode.
struct ScanCode {
    int code = 0;
    bool extended = false;
};
ScanCode ScanCodeFor(WPARAM vk, std::uint32_t keycode);

struct KeyMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Turns Qt's key events into the original platform's key messages. Alt combinations and F10 are system
// keys (WM_SYSKEYDOWN, WM_SYSKEYUP), as is a tap of Alt alone; Alt let go after a combination is a
// plain WM_KEYUP.
class KeyTranslator {
public:
    // What the active layout puts on a key, from its X keycode and layout group.
    using CapLookup = std::function<xkb::KeyCap(std::uint32_t keycode, std::uint32_t group)>;
    explicit KeyTranslator(CapLookup lookup = {}) : lookup_(std::move(lookup)) {}

    // False for a key without a virtual-key code, and for the releases Qt reports while a key repeats.
    bool Translate(const QKeyEvent& event, KeyMessage& out);

private:
    CapLookup lookup_;
    bool altAlone_ = false;
};

}  // namespace viewer
