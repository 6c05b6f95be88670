#pragma once

#include <string_view>

#include "viewer/device_context.h"
#include "viewer/style_fonts.h"

namespace viewer {

// What the text engine shares between wrapping and painting.
struct TextFormat {
    StyleFonts& fonts;
    LogFont systemFont;
    bool FormatCodes = false;
};

// The colour number of a "\c" code starting at `at`, or -1 when its two characters are not 00 to 16.
int ColourNumber(std::string_view line, std::size_t at);

// The style after one code letter.
int ToggleStyle(int style, char letter);

// Walks a line in runs: onRun(text) for every stretch up to the next code (only with codes on) or the
// end, onCode(letter, position of the backslash) after each run that stopped at a code. The letter is
// NUL when the backslash ends the line.
template <class OnRun, class OnCode>
void WalkRuns(std::string_view line, bool formatCodes, OnRun onRun, OnCode onCode)
{
    std::size_t pos = 0;
    while (pos < line.size()) {
        std::size_t stop = formatCodes ? line.find('\\', pos) : std::string_view::npos;
        if (stop == std::string_view::npos) stop = line.size();
        onRun(line.substr(pos, stop - pos));
        if (stop >= line.size()) return;
        char letter = stop + 1 < line.size() ? line[stop + 1] : '\0';
        onCode(letter, stop);
        pos = stop + (letter == 'c' ? 4 : 2);
    }
}

}  // namespace viewer
