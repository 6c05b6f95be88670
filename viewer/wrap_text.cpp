#include "viewer/wrap_text.h"

#include <cstring>
#include <string>

namespace viewer {
namespace {

constexpr std::size_t kMaxLine = kLineBytes - 1;

bool IsWordEnd(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\0'; }

// Where to cut an over-long word: at most kMaxLine bytes, never inside a formatting code.
std::size_t CutPoint(std::string_view word, bool formatCodes)
{
    if (!formatCodes) return kMaxLine;
    std::size_t i = 0;
    while (i < kMaxLine) {
        if (word[i] != '\\') {
            ++i;
            continue;
        }
        std::size_t code = (i + 1 < word.size() && word[i + 1] == 'c') ? 4 : 2;
        if (i + code > kMaxLine) return i;
        i += code;
    }
    return kMaxLine;
}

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

namespace {

// The reference measure: every fit test measures the whole trial line again with MeasureLine.
class TrialLineMeter {
public:
    TrialLineMeter(DeviceContext& dc, const TextFormat& fmt, int style, const std::string& line)
        : dc_(dc), fmt_(fmt), style_(style), line_(line)
    {
    }
    bool Fits(std::string_view word, int width)
    {
        std::string trial = line_;
        trial.append(word);
        return MeasureLine(dc_, fmt_, trial, style_) <= width;
    }
    void Accept() {}
    void Append(std::string_view) {}
    void Stored(std::string_view stored) { style_ = StyleAfterLine(dc_, fmt_, stored, style_); }
    int Style() const { return style_; }

private:
    DeviceContext& dc_;
    const TextFormat& fmt_;
    int style_;
    const std::string& line_;
};

// The same measure with each byte measured once. A text extent is the sum of its bytes' widths, so the
// width of the line under construction is kept as a running sum; the walk's state (style, font, the
// rest of a code) carries from one appended piece to the next exactly as MeasureLine walks the line.
class RunningMeter {
public:
    RunningMeter(DeviceContext& dc, const TextFormat& fmt, int style, const std::string&)
        : dc_(dc), fmt_(fmt), lineStyle_(style), lineFont_(dc.CurrentFont())
    {
        line_ = trial_ = Walk{style, lineFont_};
    }
    bool Fits(std::string_view word, int width)
    {
        trial_ = line_;
        Add(trial_, word);
        return trial_.width <= width;
    }
    // The line grows by the word of the last fit test.
    void Accept() { line_ = trial_; }
    void Append(std::string_view piece) { Add(line_, piece); }
    // A stored line sets the style and font the next line starts from; the next line starts empty.
    void Stored(std::string_view stored)
    {
        dc_.SelectFont(lineFont_);
        lineStyle_ = StyleAfterLine(dc_, fmt_, stored, lineStyle_);
        lineFont_ = dc_.CurrentFont();
        line_ = Walk{lineStyle_, lineFont_};
    }
    int Style() const { return lineStyle_; }

private:
    struct Walk {
        int style = 0;
        HFONT font = nullptr;
        int width = 0;
        std::size_t skip = 0;    // characters of a colour code still to come
        bool letterDue = false;  // the last character was a backslash: the next one is its letter
    };

    void Code(Walk& w, char letter)
    {
        w.style = ToggleStyle(w.style, letter);
        if (HFONT f = fmt_.fonts.Font(w.style)) w.font = f;
        w.skip = letter == 'c' ? 2 : 0;
    }

    void Add(Walk& w, std::string_view s)
    {
        std::size_t i = 0;
        while (i < s.size()) {
            if (w.skip > 0) {
                std::size_t n = std::min(w.skip, s.size() - i);
                w.skip -= n;
                i += n;
            } else if (w.letterDue) {
                w.letterDue = false;
                Code(w, s[i++]);
            } else if (fmt_.FormatCodes && s[i] == '\\') {
                w.letterDue = true;
                ++i;
            } else {
                std::size_t stop = fmt_.FormatCodes ? s.find('\\', i) : std::string_view::npos;
                if (stop == std::string_view::npos) stop = s.size();
                if (dc_.CurrentFont() != w.font) dc_.SelectFont(w.font);
                w.width += dc_.GetTextExtent(s.substr(i, stop - i)).cx;
                i = stop;
            }
        }
    }

    DeviceContext& dc_;
    const TextFormat& fmt_;
    int lineStyle_;
    HFONT lineFont_;
    Walk line_;
    Walk trial_;
};

template <class Meter>
int Wrap(DeviceContext& dc, const TextFormat& fmt, char* text, std::vector<char>& LineBuffer, int width,
         int style)
{
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';

    HFONT replaced = dc.SelectFont(fmt.fonts.Font(style));
    LineStore out(LineBuffer);
    int count = 0;
    std::string line;
    Meter meter(dc, fmt, style, line);
    auto store = [&](std::string_view stored) {
        out.Put(stored);
        ++count;
        meter.Stored(stored);
    };
    auto close = [&] {
        if (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.empty()) line = kEmptyLine;
        store(line);
        line.clear();
    };
    auto begin = [&](std::string_view word) {
        line.assign(word).push_back(' ');
        meter.Append(line);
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
            begin(word);
        } else if (line.size() + word.size() > kMaxLine || !meter.Fits(word, width)) {
            close();
            begin(word);
        } else {
            meter.Accept();
            line.append(word).push_back(' ');
            meter.Append(" ");
        }
        if (terminator != ' ') close();
        if (terminator != '\0') ++p;
        if (text[p] == '\n') ++p;
    }
    dc.SelectFont(replaced);
    return count;
}

}  // namespace

int WrapText(DeviceContext& dc, const TextFormat& fmt, char* text, std::vector<char>& LineBuffer, int width,
             int style)
{
    return Wrap<RunningMeter>(dc, fmt, text, LineBuffer, width, style);
}

int WrapTextRemeasuring(DeviceContext& dc, const TextFormat& fmt, char* text, std::vector<char>& LineBuffer,
                        int width, int style)
{
    return Wrap<TrialLineMeter>(dc, fmt, text, LineBuffer, width, style);
}

}  // namespace viewer
