#pragma once

#include <string>
#include <vector>

#include "viewer/device_context.h"

// A device context of fixed, known metrics: every character 8 pixels wide (10 in a bold font), 16 high.
// It records what is drawn and paints it into a grid of cells, one per pixel, so that tests can see
// which pixels a paint covered.
class FixedDC : public viewer::DeviceContext {
public:
    struct Op {
        enum Kind { Text, Rect } kind;
        int x, y, right, bottom;
        std::string text;
        int weight;
        bool italic, underline;
        viewer::COLORREF colour;
    };
    struct Cell {
        char what = '?';  // '?' never painted, 'W' white, 'T' text
        viewer::COLORREF colour = 0;
        int weight = 0;
    };

    explicit FixedDC(int gridWidth = 0, int gridHeight = 0, int externalLeading = 0)
        : grid(std::size_t(gridWidth * gridHeight)),
          width_(gridWidth),
          height_(gridHeight),
          leading_(externalLeading)
    {
        own_.face = "Fixed";
        selected_ = &own_;
    }

    static int CharWidth(const viewer::LogFont& f) { return f.weight >= 700 ? 10 : 8; }

    viewer::HFONT SelectFont(viewer::HFONT font) override
    {
        if (!font) return nullptr;
        auto previous = selected_;
        selected_ = font;
        return previous;
    }
    viewer::HFONT CurrentFont() override { return selected_; }
    viewer::TextMetrics GetTextMetrics() override { return {16, leading_}; }
    viewer::SIZE GetTextExtent(std::string_view text) override
    {
        return {int(text.size()) * CharWidth(*selected_), 16};
    }
    void TextOut(int x, int y, std::string_view text) override
    {
        int right = x + GetTextExtent(text).cx;
        ops.push_back({Op::Text, x, y, right, y + 16, std::string(text), selected_->weight, selected_->italic,
                       selected_->underline, colour_});
        Fill(x, y, right, y + 16, 'T', colour_, selected_->weight);
    }
    void Rectangle(int left, int top, int right, int bottom) override
    {
        ops.push_back({Op::Rect, left, top, right, bottom, {}, 0, false, false, 0});
        Fill(left, top, right, bottom, (whitePen_ && whiteBrush_) ? 'W' : 'B', 0, 0);
    }
    void SelectStockObject(viewer::StockObject o) override
    {
        (o == viewer::StockObject::WhitePen ? whitePen_ : whiteBrush_) = true;
    }
    viewer::COLORREF GetTextColor() override { return colour_; }
    viewer::COLORREF SetTextColor(viewer::COLORREF c) override
    {
        auto previous = colour_;
        colour_ = c;
        return previous;
    }

    const Cell& At(int x, int y) const { return grid[std::size_t(y * width_ + x)]; }
    // True when every cell of the rectangle is of that kind.
    bool All(int left, int top, int right, int bottom, char what) const
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (At(x, y).what != what) return false;
        return true;
    }
    // What was drawn: the text of every run that is not empty.
    std::vector<Op> Texts() const
    {
        std::vector<Op> out;
        for (const Op& op : ops)
            if (op.kind == Op::Text && !op.text.empty()) out.push_back(op);
        return out;
    }

    std::vector<Op> ops;
    std::vector<Cell> grid;

private:
    void Fill(int left, int top, int right, int bottom, char what, viewer::COLORREF colour, int weight)
    {
        for (int y = std::max(0, top); y < std::min(bottom, height_); ++y)
            for (int x = std::max(0, left); x < std::min(right, width_); ++x)
                grid[std::size_t(y * width_ + x)] = {what, colour, weight};
    }

    int width_, height_, leading_;
    viewer::LogFont own_;
    viewer::HFONT selected_;
    viewer::COLORREF colour_ = 0;
    bool whitePen_ = false;
    bool whiteBrush_ = false;
};

// The lines stored in a line buffer, the empty-line marker included.
inline std::vector<std::string> StoredLines(const std::vector<char>& buffer, int count)
{
    std::vector<std::string> lines;
    const char* p = buffer.data();
    for (int k = 0; k < count; ++k) {
        lines.emplace_back(p);
        p += lines.back().size() + 1;
    }
    return lines;
}
