/*
 * Owns a compiled xkbcommon keymap and tells what a key gives with no modifier held: a letter A to
 * Z, another letter or something else. The keymap comes from layout names through FromNames or
 * ready-made through the constructor; CapOn only queries it.
 */
#include "platform/xkb/keyboard_layout.h"

#include <xkbcommon/xkbcommon.h>

#include <QChar>

namespace xkb {

std::unique_ptr<KeyboardLayout> KeyboardLayout::FromNames(const std::string& layouts)
{
    // The XKB_DEFAULT_* environment variables are ignored, so the names passed in decide.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!context) return nullptr;
    xkb_rule_names names{"evdev", "pc105", layouts.c_str(), "", ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::make_unique<KeyboardLayout>(context, keymap);
}

// The caller's references pass to this object, which releases them in the destructor; the caller
// must not unref them.
KeyboardLayout::KeyboardLayout(xkb_context* context, xkb_keymap* keymap) : context_(context), keymap_(keymap)
{
}

KeyboardLayout::~KeyboardLayout()
{
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

// Unknown means the key has no layout at all; a key with a layout but no symbol gives Other. With
// 2 layouts, group 3 reads layout 1.
KeyCap KeyboardLayout::CapOn(std::uint32_t keycode, std::uint32_t group) const
{
    xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap_, keycode);
    if (layouts == 0) return {};
    // A group beyond the key's own layouts wraps, as the server's default group rule does.
    xkb_layout_index_t layout = group % layouts;
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap_, keycode, layout, 0, &syms) < 1)
        return {KeyCap::Kind::Other};
    xkb_keysym_t sym = syms[0];
    if (sym >= XKB_KEY_a && sym <= XKB_KEY_z) return {KeyCap::Kind::Latin, char('A' + (sym - XKB_KEY_a))};
    if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z) return {KeyCap::Kind::Latin, char('A' + (sym - XKB_KEY_A))};
    char32_t ch = xkb_keysym_to_utf32(sym);
    if (ch != 0 && QChar::isLetter(ch)) return {KeyCap::Kind::OtherLetter};
    return {KeyCap::Kind::Other};
}

}  // namespace xkb
