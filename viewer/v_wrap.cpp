/*
 * Breaks a text into lines by pixel width and byte length and packs them into a buffer as
 * consecutive NUL-terminated strings. WrapText collects words in a line, measures each trial with
 * MeasureLine and stores the line once the next word no longer fits. The style at a line's start
 * and the device context's font must stay in step: StyleAfterLine moves both on when a line is
 * stored.
 */
#include "viewer/v_wrap.h"

#include <cstring>
#include <string>

namespace viewer {
namespace {

constexpr std::size_t kMaxLine = kLineBytes - 1;

bool IsWordEnd(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\0'; }

// Where to cut an over-long word: at most kMaxLine bytes, never inside a formatting code.
std::size_t CutPoint(std::string_view word, bool formatCodes)
{
    // The word must be longer than kMaxLine, or the loop below could read past its end.
    if (!formatCodes) return kMaxLine;
    std::size_t i = 0;
    while (i < kMaxLine) {
        if (word[i] != '\\') {
            ++i;
            continue;
        }
        std::size_t code = (i + 1 < word.size() && word[i + 1] == 'c') ? 4 : 2;
        // With a limit of 10, a "\c05" at 8 would end at 12, so the cut falls at 8.
        if (i + code > kMaxLine) return i;
        i += code;
    }
    return kMaxLine;
}

// Writes from the buffer's start over any earlier contents. Growth at least doubles the size, and
// the buffer does not shrink.
class LineStore {
public:
    explicit LineStore(std::vector<char>& buffer) : buffer_(buffer) {}
    void Put(std::string_view line)
    {
        std::size_t need = pos_ + line.size() + 1;
        if (need > buffer_.size()) buffer_.resize(std::max(need, buffer_.size() * 2), '\0');
        std::memcpy(buffer_.data() + pos_, line.data(), line.size());
        buffer_[pos_ + line.size()] = '\0';
        pos_ = need;
    }

private:
    std::vector<char>& buffer_;
    std::size_t pos_ = 0;
};

}  // namespace

// The first run is measured with the font already selected, so the caller must have selected the
// one for `style`. That font is put back at the end, and the caller's style is unchanged.
int MeasureLine(DeviceContext& dc, const TextFormat& fmt, std::string_view line, int style)
{
    HFONT remembered = dc.CurrentFont();
    int width = 0;
    WalkRuns(
        line, fmt.FormatCodes, [&](std::string_view run) { width += dc.GetTextExtent(run).cx; },
        [&](char letter, std::size_t) {
            style = ToggleStyle(style, letter);
            dc.SelectFont(fmt.fonts.Font(style));
        });
    dc.SelectFont(remembered);
    return width;
}

// Leaves the last style's font selected, which the next MeasureLine relies on.
int StyleAfterLine(DeviceContext& dc, const TextFormat& fmt, std::string_view line, int style)
{
    WalkRuns(
        line, fmt.FormatCodes, [](std::string_view) {},
        [&](char letter, std::size_t) {
            style = ToggleStyle(style, letter);
            dc.SelectFont(fmt.fonts.Font(style));
        });
    return style;
}

int WrapText(DeviceContext& dc, const TextFormat& fmt, char* text, std::vector<char>& LineBuffer, int width,
             int style)
{
    // Trailing spaces are cut from the caller's own text. If nothing remains, no line is stored
    // and 0 is returned.
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';

    HFONT replaced = dc.SelectFont(fmt.fonts.Font(style));
    LineStore out(LineBuffer);
    int count = 0;
    std::string line;
    auto store = [&](std::string_view stored) {
        out.Put(stored);
        ++count;
        style = StyleAfterLine(dc, fmt, stored, style);
    };
    auto close = [&] {
        // Each word is followed by one added space; the last one must not be stored.
        if (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.empty()) line = kEmptyLine;
        store(line);
        line.clear();
    };

    std::size_t p = 0;
    while (text[p] != '\0') {
        std::size_t q = p;
        while (!IsWordEnd(text[q])) ++q;
        std::string_view word(text + p, q - p);
        char terminator = text[q];
        p = q;

        if (word.size() > kMaxLine) {
            // A word no buffer can hold: its pieces stand on lines of their own.
            if (!line.empty()) close();
            while (word.size() > kMaxLine) {
                std::size_t cut = CutPoint(word, fmt.FormatCodes);
                store(word.substr(0, cut));
                word.remove_prefix(cut);
            }
            // The rest is short enough to share its line with the words that follow.
            line.assign(word).push_back(' ');
        } else {
            std::string trial = line;
            trial.append(word);
            if (trial.size() > kMaxLine || MeasureLine(dc, fmt, trial, style) > width) {
                close();
                line.assign(word).push_back(' ');
            } else {
                line = std::move(trial);
                line.push_back(' ');
            }
        }
        if (terminator != ' ') close();
        // NUL is not stepped over, so the loop ends on it. In "\r\n" the "\r" has closed the line,
        // and the "\n" is then skipped rather than closing another.
        if (terminator != '\0') ++p;
        if (text[p] == '\n') ++p;
    }
    dc.SelectFont(replaced);
    return count;
}

}  // namespace viewer
