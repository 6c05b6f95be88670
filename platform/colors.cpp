#include "platform/colors.h"

#include <array>

namespace colors {

namespace {

constexpr TColor rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The default desktop scheme of the original, by system colour index.
constexpr std::array<TColor, 21> kSystem = {
    rgb(192, 192, 192),  // 0 scroll bar
    rgb(192, 192, 192),  // 1 desktop
    rgb(0, 0, 128),      // 2 active caption
    rgb(255, 255, 255),  // 3 inactive caption
    rgb(255, 255, 255),  // 4 menu
    rgb(255, 255, 255),  // 5 window
    rgb(0, 0, 0),        // 6 window frame
    rgb(0, 0, 0),        // 7 menu text
    rgb(0, 0, 0),        // 8 window text
    rgb(255, 255, 255),  // 9 caption text
    rgb(192, 192, 192),  // 10 active border
    rgb(192, 192, 192),  // 11 inactive border
    rgb(255, 255, 232),  // 12 application workspace
    rgb(0, 0, 128),      // 13 highlight
    rgb(255, 255, 255),  // 14 highlight text
    rgb(192, 192, 192),  // 15 button face
    rgb(128, 128, 128),  // 16 button shadow
    rgb(128, 128, 128),  // 17 grey text
    rgb(0, 0, 0),        // 18 button text
    rgb(0, 0, 0),        // 19 inactive caption text
    rgb(255, 255, 255),  // 20 button highlight
};

// The 20 reserved colours of the default palette.
constexpr std::array<TColor, 20> kPalette = {
    rgb(0, 0, 0),       rgb(128, 0, 0),     rgb(0, 128, 0),     rgb(128, 128, 0),   rgb(0, 0, 128),
    rgb(128, 0, 128),   rgb(0, 128, 128),   rgb(192, 192, 192), rgb(192, 220, 192), rgb(166, 202, 240),
    rgb(255, 251, 240), rgb(160, 160, 164), rgb(128, 128, 128), rgb(255, 0, 0),     rgb(0, 255, 0),
    rgb(255, 255, 0),   rgb(0, 0, 255),     rgb(255, 0, 255),   rgb(0, 255, 255),   rgb(255, 255, 255),
};

}  // namespace

TColor ToRgb(TColor c, TColor fallback)
{
    if (!IsValid(c)) return IsValid(fallback) && fallback != c ? ToRgb(fallback, clBlack) : clBlack;
    if (c < 0) return kSystem[static_cast<std::size_t>(-c - 1)];
    const TColor kind = c >> 24;
    const TColor low = c & 0xFFFFFF;
    if (kind == 1)
        return low < static_cast<TColor>(kPalette.size()) ? kPalette[static_cast<std::size_t>(low)] : clBlack;
    return low;
}

QColor ToQColor(TColor c, TColor fallback)
{
    const TColor v = ToRgb(c, fallback);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

TColor FromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

}  // namespace colors
