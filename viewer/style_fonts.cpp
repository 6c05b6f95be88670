/*
 * Prepares the bold, italic and underlined variants of one system font and looks up fonts and text
 * colours by small numbers.
 */
#include "viewer/style_fonts.h"

namespace viewer {

void StyleFonts::CreateStyleFonts(const LogFont& systemFont)
{
    for (int style = 0; style < 8; ++style) {
        LogFont f = systemFont;
        f.weight = (style & kStyleBold) ? 700 : 400;
        f.italic = (style & kStyleItalic) != 0;
        f.underline = (style & kStyleUnderline) != 0;
        fonts_[style] = f;
    }
}

void StyleFonts::DeleteStyleFonts()
{
    for (auto& f : fonts_) f.reset();
}

HFONT StyleFonts::Font(int style) const
{
    // The mask keeps any style inside the array. The pointer aims into the array, so it must not
    // be used after DeleteStyleFonts.
    const auto& f = fonts_[style & 7];
    return f ? &*f : nullptr;
}

COLORREF ColorTable(int number)
{
    static constexpr COLORREF table[17] = {
        0,
        RGB(255, 255, 255),
        RGB(192, 192, 192),
        RGB(255, 0, 0),
        RGB(255, 255, 0),
        RGB(0, 255, 0),
        RGB(0, 255, 255),
        RGB(0, 0, 255),
        RGB(128, 128, 128),
        RGB(128, 0, 0),
        RGB(128, 128, 0),
        RGB(0, 128, 0),
        RGB(0, 128, 128),
        RGB(0, 0, 128),
        RGB(128, 0, 128),
        RGB(255, 0, 255),
        RGB(0, 0, 0),
    };
    // Numbers 0 and 16 are both black, as is any number out of range.
    return (number >= 1 && number <= 16) ? table[number] : 0;
}

}  // namespace viewer
