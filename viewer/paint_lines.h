#pragma once

#include <string_view>
#include <vector>

#include "viewer/text_runs.h"

namespace viewer {

// Paints lines first to end - 1 of LineBuffer one row below the other from the rectangle's top, and the
// rest of the rectangle white. The lines above `first` set the style and colour the first row starts in.
void PaintLines(DeviceContext& dc, const TextFormat& fmt, const std::vector<char>& LineBuffer, RECT rect,
                int first, int end);

// Draws one line at (left, top) run by run from `style`; returns the style after it. `startColour` is
// what colour code 00 selects. `right`, when given, receives where the drawn text ends.
int DrawLine(DeviceContext& dc, const TextFormat& fmt, int left, int top, std::string_view line, int style,
             COLORREF startColour, int* right = nullptr);

}  // namespace viewer
