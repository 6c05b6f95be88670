#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <memory>

#include "platform/xkb/keyboard_layout.h"

struct xcb_connection_t;

namespace xkb {

// The keyboard layout of the X server the application runs on, read again after the server reports a
// new keymap (setxkbmap, another keyboard plugged in).
class XKeyboardLayout : public QAbstractNativeEventFilter {
public:
    // Null when the application does not run on X or the server has no XKB.
    static std::unique_ptr<XKeyboardLayout> ForApplication();
    ~XKeyboardLayout() override;

    KeyCap CapOn(std::uint32_t keycode, std::uint32_t group);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    XKeyboardLayout(xcb_connection_t* connection, int xkbEvent);

    xcb_connection_t* connection_;
    int xkbEvent_;
    std::unique_ptr<KeyboardLayout> layout_;
    bool stale_ = true;
};

}  // namespace xkb
