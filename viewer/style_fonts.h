#pragma once

#include <array>
#include <optional>

#include "viewer/device_context.h"

namespace viewer {

constexpr int kStyleBold = 1;
constexpr int kStyleItalic = 2;
constexpr int kStyleUnderline = 4;

// The eight fonts indexed by style, made from the system font. They exist only around a wrap or a paint.
class StyleFonts {
public:
    void CreateStyleFonts(const LogFont& systemFont);
    void DeleteStyleFonts();
    // Null while the fonts are deleted.
    HFONT Font(int style) const;

private:
    std::array<std::optional<LogFont>, 8> fonts_;
};

// Colour numbers 01 to 16; 00 is the paint's start colour.
COLORREF ColorTable(int number);

}  // namespace viewer
