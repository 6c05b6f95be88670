/*
 * Paints a range of NUL-terminated lines whose embedded codes switch font style and text colour.
 * PaintLines first runs the codes of the lines above the range without drawing, then passes the
 * style from one DrawLine call to the next, while the colour travels in the device context. The
 * style fonts are created at the start of a PaintLines call and deleted at its end.
 */
#include "viewer/paint_lines.h"

#include "viewer/wrap_text.h"

namespace viewer {
namespace {

COLORREF CodeColour(std::string_view line, std::size_t at, COLORREF startColour)
{
    int n = ColourNumber(line, at);
    return n >= 1 ? ColorTable(n) : startColour;
}

// Applies the codes of a line that is not drawn, as drawing it would.
void ApplyCodes(std::string_view line, int& style, COLORREF& colour, COLORREF startColour)
{
    WalkRuns(
        line, true, [](std::string_view) {},
        [&](char letter, std::size_t at) {
            if (letter == 'c')
                colour = CodeColour(line, at, startColour);
            else
                style = ToggleStyle(style, letter);
        });
}

}  // namespace

int DrawLine(DeviceContext& dc, const TextFormat& fmt, int left, int top, std::string_view line, int style,
             COLORREF startColour, int* right)
{
    int x = left;
    WalkRuns(
        line, fmt.FormatCodes,
        [&](std::string_view run) {
            if (run.size() == 1 && run[0] == kEmptyLine) return;
            dc.TextOut(x, top, run);
            // Measured before any following code changes the font, so the next run starts where
            // this one ends.
            x += dc.GetTextExtent(run).cx;
        },
        [&](char letter, std::size_t at) {
            if (letter == 'c')
                dc.SetTextColor(CodeColour(line, at, startColour));
            else
                style = ToggleStyle(style, letter);
            dc.SelectFont(fmt.fonts.Font(style));
        });
    if (right) *right = x;
    return style;
}

void PaintLines(DeviceContext& dc, const TextFormat& fmt, const std::vector<char>& LineBuffer, RECT rect,
                int first, int end)
{
    COLORREF startColour = dc.GetTextColor();
    fmt.fonts.CreateStyleFonts(fmt.systemFont);
    HFONT replaced = dc.SelectFont(fmt.fonts.Font(0));
    int style = 0;
    COLORREF colour = startColour;

    const char* p = LineBuffer.data();
    // Steps over the line and its NUL: "abc" moves p by 4. Nothing here checks the buffer's end,
    // so it must hold at least `end` lines.
    auto next = [&p] {
        std::string_view line(p);
        p += line.size() + 1;
        return line;
    };
    for (int k = 0; k < first; ++k) {
        std::string_view line = next();
        if (fmt.FormatCodes) ApplyCodes(line, style, colour, startColour);
    }
    dc.SelectFont(fmt.fonts.Font(style));
    dc.SetTextColor(colour);
    dc.SelectStockObject(StockObject::WhitePen);
    dc.SelectStockObject(StockObject::WhiteBrush);

    int top = rect.top;
    for (int k = first; k < end; ++k) {
        std::string_view line = next();
        // Taken in the style the row starts in; a code inside the line does not change the row's
        // height.
        int height = dc.GetTextMetrics().height;
        if (fmt.FormatCodes) dc.Rectangle(rect.left, top, rect.right, top + height);
        int right = rect.left;
        style = DrawLine(dc, fmt, rect.left, top, line, style, startColour, &right);
        // Without codes the text goes first and just the space to its right is cleared; a line
        // starting with a line break character has its whole row cleared.
        if (!fmt.FormatCodes) {
            bool marker = line[0] == '\n' || line[0] == '\r';
            dc.Rectangle(marker ? rect.left : right, top, rect.right, top + height);
        }
        top += height;
    }
    if (top < rect.bottom) dc.Rectangle(rect.left, top, rect.right + 1, rect.bottom + 1);
    // The context keeps a pointer to its font, so the earlier one goes back before the style fonts
    // are deleted.
    dc.SelectFont(replaced);
    fmt.fonts.DeleteStyleFonts();
}

}  // namespace viewer
