// The viewer's text path from outside: a command line, then a text wrapped and painted as the window
// does it, over a device context of fixed metrics. Input: a flags byte, a width byte, the command line up
// to the first NUL, the text after it.
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "tests/viewer/fixed_device_context.h"
#include "viewer/command_line.h"
#include "viewer/paint_lines.h"
#include "viewer/wrap_text.h"

using namespace viewer;

namespace {

constexpr std::size_t kMaxText = 32500;

void CommandLine(std::string_view line)
{
    const ViewerCommandLine c = ParseCommandLine(line);
    if (c.TextFileName.size() > kMaxFileName || c.title.size() > kMaxTitle) std::abort();
    // The window lies within the frame, or has no size.
    if (c.Width < 0 || c.Height < 0 || (c.Width > 0 && c.Left + c.Width > kFrameWidth) ||
        (c.Height > 0 && c.Top + c.Height > kFrameHeight))
        std::abort();
    if (IsCloseCommand(line) && !BeginsWithClose(line)) std::abort();
    const std::string_view base = BaseName(line);
    if (base.size() > line.size() || base.find('\\') != std::string_view::npos) std::abort();
}

// The stored lines: `count` NUL-terminated lines, none empty, none longer than a line may be.
void CheckLines(const std::vector<char>& buffer, int count)
{
    std::size_t at = 0;
    for (int k = 0; k < count; ++k) {
        const void* nul =
            at < buffer.size() ? std::memchr(buffer.data() + at, '\0', buffer.size() - at) : nullptr;
        if (!nul) std::abort();
        const std::size_t length = std::size_t(static_cast<const char*>(nul) - buffer.data()) - at;
        if (length == 0 || length + 1 > kLineBytes) std::abort();
        at += length + 1;
    }
}

// A wrap as the window makes it when it loads a text: the line buffer twice the text's length, the style
// fonts made around it and the first style's font selected.
template <class Wrapper>
int Wrap(Wrapper wrap, FixedDC& dc, const TextFormat& fmt, std::string text, std::vector<char>& lines,
         int width, int style)
{
    lines.assign(2 * (text.size() - 1), '\0');
    fmt.fonts.CreateStyleFonts(fmt.systemFont);
    HFONT kept = dc.SelectFont(fmt.fonts.Font(style));
    const int count = wrap(dc, fmt, text.data(), lines, width, style);
    dc.SelectFont(kept);
    fmt.fonts.DeleteStyleFonts();
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const bool codes = data[0] & 1;
    const int firstStyle = (data[0] >> 1) & 7;
    const int width = data[1] * 3;  // up to 765 pixels, a bold character 10
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t nul = rest.find('\0');
    CommandLine(rest.substr(0, nul));
    if (nul == std::string_view::npos) return 0;

    std::string text(rest.substr(nul + 1, kMaxText));
    text.resize(std::strlen(text.c_str()) + 1);
    StyleFonts fonts;
    TextFormat fmt{fonts, LogFont{"Fixed"}, codes};
    FixedDC dc;
    std::vector<char> lines;
    const int count = Wrap(WrapText, dc, fmt, text, lines, width, firstStyle);
    if (count < 0) std::abort();
    CheckLines(lines, count);
    // On fixed metrics the wrap that measures each byte once gives the lines of the one that measures
    // every trial line whole.
    std::vector<char> again;
    const int recount = Wrap(WrapTextRemeasuring, dc, fmt, text, again, width, firstStyle);
    if (recount != count || StoredLines(again, recount) != StoredLines(lines, count)) std::abort();

    // A window of 30 rows scrolled to a place the flags byte gives, as the paint handler computes it.
    const int first = std::min(int(data[0] >> 4) * 7, count);
    const int end = std::min(first + 30, count);
    PaintLines(dc, fmt, lines, RECT{0, 0, width, 30 * 16}, first, end);
    for (const FixedDC::Op& op : dc.ops)
        if (op.kind == FixedDC::Op::Text && op.text.find('\0') != std::string::npos) std::abort();
    return 0;
}
