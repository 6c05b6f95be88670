/*
 * Decodes the codes that a backslash starts in a line: colour numbers and style letters.
 */
#include "viewer/text_runs.h"

namespace viewer {

int ColourNumber(std::string_view line, std::size_t at)
{
    // A colour code takes four bytes: in "\c05" the digits stand at `at` + 2 and `at` + 3, while
    // "\c17" gives -1.
    if (at + 3 >= line.size()) return -1;
    char d1 = line[at + 2];
    char d2 = line[at + 3];
    if (d1 < '0' || d1 > '9' || d2 < '0' || d2 > '9') return -1;
    int n = (d1 - '0') * 10 + (d2 - '0');
    return n <= 16 ? n : -1;
}

int ToggleStyle(int style, char letter)
{
    // A second 'b' turns bold off again; 'c' and NUL change nothing.
    switch (letter) {
        case 'b':
            return style ^ kStyleBold;
        case 'i':
            return style ^ kStyleItalic;
        case 'u':
            return style ^ kStyleUnderline;
        default:
            return style;
    }
}

}  // namespace viewer
