#pragma once

#include <cstdint>

namespace x11 {

// A window's frame as the original platform's forms gave it: a border style and the border icons.
enum class Border {
    None,      // no border, no caption bar
    Dialog,    // a fixed border with a caption bar
    Sizeable,  // a sizing border with a caption bar
};

struct FrameStyle {
    Border border = Border::Dialog;
    bool systemMenu = false;  // the window menu, with its Close (the close box, Alt+F4)
    bool minimize = false;
    bool maximize = false;
    bool stayOnTop = false;

    bool operator==(const FrameStyle&) const = default;
};

// The Motif window-manager hints (_MOTIF_WM_HINTS): which fields count, the functions the window manager
// offers, the decorations it draws.
struct MotifHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;

    bool operator==(const MotifHints&) const = default;
};

namespace mwm {
constexpr std::uint32_t kFunctions = 1 << 0;
constexpr std::uint32_t kDecorations = 1 << 1;

constexpr std::uint32_t kFuncResize = 1 << 1;
constexpr std::uint32_t kFuncMove = 1 << 2;
constexpr std::uint32_t kFuncMinimize = 1 << 3;
constexpr std::uint32_t kFuncMaximize = 1 << 4;
constexpr std::uint32_t kFuncClose = 1 << 5;

constexpr std::uint32_t kDecorBorder = 1 << 1;
constexpr std::uint32_t kDecorResizeHandle = 1 << 2;
constexpr std::uint32_t kDecorTitle = 1 << 3;
constexpr std::uint32_t kDecorMenu = 1 << 4;
constexpr std::uint32_t kDecorMinimize = 1 << 5;
constexpr std::uint32_t kDecorMaximize = 1 << 6;
}  // namespace mwm

// Both fields always count, so that nothing is left to the window manager's defaults: a caption bar
// lets the window be moved, a sizing border resized; the boxes need a caption bar to sit on.
MotifHints MotifHintsFor(const FrameStyle& style);

}  // namespace x11
