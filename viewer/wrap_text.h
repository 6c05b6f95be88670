#pragma once

#include <string_view>
#include <vector>

#include "viewer/text_runs.h"

namespace viewer {

// A stored line with its terminator fits in this many bytes.
constexpr std::size_t kLineBytes = 1024;
// The empty-line marker: no stored line is empty.
constexpr char kEmptyLine = '\n';

// Width of the line as drawn from `style`, codes taking none. The caller has the style's font selected;
// it is selected again on return.
int MeasureLine(DeviceContext& dc, const TextFormat& fmt, std::string_view line, int style);

// The style after the line's codes; when the line holds a code, that style's font is left selected.
int StyleAfterLine(DeviceContext& dc, const TextFormat& fmt, std::string_view line, int style);

// Wraps the NUL-terminated text (its trailing spaces removed in place) to `width` into LineBuffer as
// consecutive NUL-terminated lines; returns their number. LineBuffer grows when it is too small.
// Each byte is measured once, which holds because a text extent is the sum of its bytes' widths.
int WrapText(DeviceContext& dc, const TextFormat& fmt, char* text, std::vector<char>& LineBuffer, int width,
             int style);

// The same wrap measuring every trial line whole with MeasureLine: what WrapText must equal, line for
// line, on any device context whose extents are such sums.
int WrapTextRemeasuring(DeviceContext& dc, const TextFormat& fmt, char* text, std::vector<char>& LineBuffer,
                        int width, int style);

}  // namespace viewer
