#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "viewer/device_context.h"

class QPainter;

namespace viewer {

// The platform's system font: the default sans face at 16 pixels, normal weight.
LogFont PlatformSystemFont();
QFont ToQFont(const LogFont& f);
// Code page 1252 bytes to the text that Qt draws.
QString FromAnsi(std::string_view text);

// A device context over QFontMetrics, and over a QPainter when there is one to draw with. As on the
// original platform, a text's extent is the sum of its characters' whole-pixel advances in the font
// (kerning off, no shaping across characters), so that the widths of a line's pieces add up.
class QtDeviceContext : public DeviceContext {
public:
    // Without a painter it only measures. Starts with the system font, black text, black pen and white brush.
    explicit QtDeviceContext(QPainter* painter);

    HFONT SelectFont(HFONT font) override;
    HFONT CurrentFont() override;
    TextMetrics GetTextMetrics() override;
    SIZE GetTextExtent(std::string_view text) override;
    void TextOut(int x, int y, std::string_view text) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void SelectStockObject(StockObject object) override;
    COLORREF GetTextColor() override;
    COLORREF SetTextColor(COLORREF colour) override;

private:
    struct Face {
        LogFont logFont;
        QFont font;
        QFontMetrics metrics;
        // Qt looks a font's engine up again for every metric asked: these are asked once.
        int height;
        int ascent;
        int leading;
        // The advance of each code page 1252 character, measured on first use; -1 until then.
        std::array<std::int16_t, 256> advance{};
        // For drawing: the font's glyph of each character, looked up on first use; -1 until then,
        // 0 when the font has none.
        QRawFont raw{};
        std::array<std::int32_t, 256> glyph{};
    };
    Face& Current();
    static int Advance(Face& face, unsigned char c);
    static int Extent(Face& face, std::string_view text);
    static std::uint32_t Glyph(Face& face, unsigned char c);
    // Draws the characters each at its own whole-pixel advance; false when the font lacks one of them.
    bool DrawGlyphs(Face& face, int x, int baseline, std::string_view text);

    QPainter* painter_;
    LogFont own_;
    HFONT selected_;
    // Metrics of every font this context has selected, so that switching fonts stays cheap.
    std::vector<Face> faces_;
    int current_ = -1;
    COLORREF text_ = 0;
    QColor pen_ = Qt::black;
    QColor brush_ = Qt::white;
};

}  // namespace viewer
