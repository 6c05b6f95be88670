/*
 * Turns a frame style into Motif hint bits, starting from empty masks: each thing the style allows
 * adds its function bit and the matching decoration bit together.
 */
#include "platform/x11/frame_style.h"

namespace x11 {

MotifHints MotifHintsFor(const FrameStyle& style)
{
    using namespace mwm;
    MotifHints h{kFunctions | kDecorations, 0, 0};
    // Without a border the icons are ignored: flags is 3 and both masks stay 0.
    if (style.border == Border::None) return h;
    h.functions |= kFuncMove;
    h.decorations |= kDecorBorder | kDecorTitle;
    if (style.border == Border::Sizeable) {
        h.functions |= kFuncResize;
        h.decorations |= kDecorResizeHandle;
    }
    if (style.systemMenu) {
        h.functions |= kFuncClose;
        h.decorations |= kDecorMenu;
    }
    if (style.minimize) {
        h.functions |= kFuncMinimize;
        h.decorations |= kDecorMinimize;
    }
    if (style.maximize) {
        h.functions |= kFuncMaximize;
        h.decorations |= kDecorMaximize;
    }
    return h;
}

}  // namespace x11
