#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <vector>

#include "viewer/v_dc.h"

class QPainter;

namespace viewer {

// The platform's system font: the default sans face at 16 pixels, normal weight.
LogFont PlatformSystemFont();
QFont ToQFont(const LogFont& f);
// Code page 1252 bytes to the text that Qt draws.
QString FromAnsi(std::string_view text);

// A device context over QFontMetrics, and over a QPainter when there is one to draw with.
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
    };
    const Face& Current();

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
