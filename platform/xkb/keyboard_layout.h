#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct xkb_context;
struct xkb_keymap;

namespace xkb {

// What a keyboard layout's first level puts on a key.
struct KeyCap {
    enum class Kind { Unknown, Latin, OtherLetter, Other };
    Kind kind = Kind::Unknown;
    char latin = 0;  // 'A' to 'Z' for a Latin letter
};

// The keys of an XKB keymap, looked up by X keycode and layout (XKB group).
class KeyboardLayout {
public:
    // The keymap the XKB rules give for these layout names ("us", "fr", "us,fr"); null when the rules
    // cannot be compiled on this machine.
    static std::unique_ptr<KeyboardLayout> FromNames(const std::string& layouts);
    // Takes over a compiled keymap.
    KeyboardLayout(xkb_context* context, xkb_keymap* keymap);
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    KeyCap CapOn(std::uint32_t keycode, std::uint32_t group) const;

private:
    xkb_context* context_;
    xkb_keymap* keymap_;
};

}  // namespace xkb
