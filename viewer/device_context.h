#pragma once

#include <string>
#include <string_view>

#include "viewer/win_types.h"

namespace viewer {

// A logical font: the system font's face and pixel height with the style's three fields.
struct LogFont {
    std::string face;
    int height = 16;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool operator==(const LogFont&) const = default;
};

// A font handle names a LogFont that outlives every selection of it; null is no font.
using HFONT = const LogFont*;

struct TextMetrics {
    int height = 0;
    int externalLeading = 0;
};

enum class StockObject { WhitePen, WhiteBrush };

// The drawing calls the text engine makes, over QPainter in the program and over fixed metrics in tests.
// Text is code page 1252.
class DeviceContext {
public:
    virtual ~DeviceContext() = default;
    // Selects a font and returns the one it replaces; a null font leaves the selection alone and returns
    // null.
    virtual HFONT SelectFont(HFONT font) = 0;
    virtual HFONT CurrentFont() = 0;
    virtual TextMetrics GetTextMetrics() = 0;
    // Width and height (without external leading) of the text in the selected font.
    virtual SIZE GetTextExtent(std::string_view text) = 0;
    // Draws the text with its top-left corner at (x, y) over an opaque white background.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Border in the pen, inside in the brush; covers left..right-1 and top..bottom-1.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void SelectStockObject(StockObject object) = 0;
    virtual COLORREF GetTextColor() = 0;
    virtual COLORREF SetTextColor(COLORREF colour) = 0;
};

}  // namespace viewer
