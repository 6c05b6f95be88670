#pragma once

#include <cstdint>

#include "viewer/v_wintypes.h"

class QKeyEvent;

namespace viewer {

// The original platform's virtual-key code for a Qt key (with the keypad modifier for the keypad); 0
// when it has none.
WPARAM VirtualKey(int qtKey, bool keypad);

// The key message's lParam: repeat count 1 in bits 0-15, scan code in 16-23, extended key in 24,
// previous key state in 30, transition state in 31.
LPARAM KeyData(bool release, bool autoRepeat, int scanCode, bool extended);

// Scan code and extended flag of a key: from the X keycode where it follows the PC keyboard, else from
// the virtual key.
struct ScanCode {
    int code = 0;
    bool extended = false;
};
ScanCode ScanCodeFor(WPARAM vk, std::uint32_t nativeScanCode);

struct KeyMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
// False for a key without a virtual-key code, and for the releases Qt reports while a key repeats.
bool KeyMessageFor(const QKeyEvent& event, KeyMessage& out);

}  // namespace viewer
