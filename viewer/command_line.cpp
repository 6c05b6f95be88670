#include "viewer/command_line.h"

#include <algorithm>

namespace viewer {
namespace {

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Compares the text at the start of s with a lower-case word over the word's own length.
bool StartsWithWord(std::string_view s, std::string_view word)
{
    if (s.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Fold(s[i]) != word[i]) return false;
    return true;
}

// A reading position that only moves forward and never passes the end.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }
    void Skip()
    {
        if (!AtEnd()) ++pos_;
    }
    std::string_view Rest() const { return text_.substr(pos_); }

    // Unsigned decimal digits; above 32767 reads as 32767.
    int Number()
    {
        int n = 0;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            n = std::min(n * 10 + (Peek() - '0'), 32767);
            ++pos_;
        }
        return n;
    }

    // Characters up to the stop character or the end, the first `limit` of them kept.
    std::string Until(char stop, std::size_t limit)
    {
        std::string out;
        while (!AtEnd() && Peek() != stop) {
            if (out.size() < limit) out.push_back(Peek());
            ++pos_;
        }
        return out;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Returns false when the option ends the viewer.
bool ReadOption(Reader& r, ViewerCommandLine& c)
{
    if (r.Peek() == '"') {
        r.Skip();
        c.title = r.Until('"', kMaxTitle);
        c.style |= WS_CAPTION;
        r.Skip();
        return true;
    }
    std::string_view word = r.Rest();
    if (StartsWithWord(word, "closebox"))
        c.style |= WS_CAPTION | WS_SYSMENU;
    else if (StartsWithWord(word, "close"))
        return false;
    else if (StartsWithWord(word, "format"))
        c.FormatCodes = true;
    r.Until(' ', 0);
    return true;
}

void ClampToFrame(ViewerCommandLine& c)
{
    c.Width = std::max(0, std::min(c.Width, kFrameWidth - c.Left));
    c.Height = std::max(0, std::min(c.Height, kFrameHeight - c.Top));
}

}  // namespace

bool BeginsWithClose(std::string_view cmdLine) { return StartsWithWord(cmdLine, "close"); }

ViewerCommandLine ParseCommandLine(std::string_view cmdLine)
{
    ViewerCommandLine c;
    Reader r(cmdLine);
    c.TextFileName = r.Until(' ', kMaxFileName);
    int* numbers[] = {&c.Top, &c.Left, &c.Width, &c.Height};
    for (int* n : numbers) {
        r.Skip();
        *n = r.Number();
    }
    for (;;) {
        while (!r.AtEnd() && r.Peek() == ' ') r.Skip();
        if (r.AtEnd()) break;
        if (!ReadOption(r, c)) {
            c.endNow = true;
            break;
        }
    }
    ClampToFrame(c);
    return c;
}

std::string_view BaseName(std::string_view path)
{
    std::size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsCloseCommand(std::string_view text) { return text.size() == 5 && StartsWithWord(text, "close"); }

FramePoint FrameOrigin(int screenWidth, int screenHeight)
{
    return {(screenWidth - kFrameWidth) / 2, (screenHeight - kFrameHeight) / 2};
}

}  // namespace viewer
