/*
 * Answers font, measuring and drawing calls with Qt's metrics and painter. SelectFont records a
 * pointer to the wanted font, and Current turns it into a cached Qt font with its metrics the next
 * time text is measured or drawn. Both uses share that face, so measured widths match what TextOut
 * paints.
 */
#include "viewer/v_qtdc.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>

#include "platform/core/ansi.h"

namespace viewer {
namespace {

// A COLORREF holds red in its lowest byte: RGB(255, 0, 0) is 0x0000FF.
QColor ToQColor(COLORREF c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

LogFont PlatformSystemFont()
{
    QFont sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    sans.setStyleHint(QFont::SansSerif);
    LogFont f;
    f.face = QFontInfo(sans).family().toStdString();
    f.height = 16;
    f.weight = 400;
    return f;
}

QFont ToQFont(const LogFont& f)
{
    QFont q(QString::fromStdString(f.face));
    q.setStyleHint(QFont::SansSerif);
    q.setPixelSize(f.height);
    q.setWeight(f.weight >= 700 ? QFont::Bold : QFont::Normal);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

QString FromAnsi(std::string_view text)
{
    // Each byte becomes one UTF-16 unit, so the lengths agree. The cast to unsigned char keeps
    // bytes from 0x80 up from turning negative.
    QString s(qsizetype(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i)
        s[qsizetype(i)] = QChar(char16_t(ansi::ToUnicode(static_cast<unsigned char>(text[i]))));
    return s;
}

QtDeviceContext::QtDeviceContext(QPainter* painter)
    : painter_(painter), own_(PlatformSystemFont()), selected_(&own_)
{
}

HFONT QtDeviceContext::SelectFont(HFONT font)
{
    // Null leaves the selection alone. Otherwise just the pointer is kept, so the font must
    // outlive its selection.
    if (font == nullptr) return nullptr;
    HFONT previous = selected_;
    selected_ = font;
    current_ = -1;
    return previous;
}

HFONT QtDeviceContext::CurrentFont() { return selected_; }

const QtDeviceContext::Face& QtDeviceContext::Current()
{
    // Fonts are compared by content, because the object behind the pointer may have been rebuilt
    // with other values.
    if (current_ >= 0 && faces_[std::size_t(current_)].logFont == *selected_)
        return faces_[std::size_t(current_)];
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i].logFont == *selected_) {
            current_ = int(i);
            return faces_[i];
        }
    }
    QFont font = ToQFont(*selected_);
    // Growing the vector may move its elements, so a Face reference holds only until the next call
    // of Current.
    faces_.push_back({*selected_, font, QFontMetrics(font)});
    current_ = int(faces_.size() - 1);
    return faces_.back();
}

TextMetrics QtDeviceContext::GetTextMetrics()
{
    const QFontMetrics& m = Current().metrics;
    return {m.height(), m.leading() > 0 ? m.leading() : 0};
}

SIZE QtDeviceContext::GetTextExtent(std::string_view text)
{
    const QFontMetrics& m = Current().metrics;
    return {text.empty() ? 0 : m.horizontalAdvance(FromAnsi(text)), m.height()};
}

void QtDeviceContext::TextOut(int x, int y, std::string_view text)
{
    if (painter_ == nullptr || text.empty()) return;
    const Face& face = Current();
    QString s = FromAnsi(text);
    // Fills the text's whole cell first, so that old pixels do not show between the letters.
    painter_->fillRect(x, y, face.metrics.horizontalAdvance(s), face.metrics.height(), Qt::white);
    painter_->setFont(face.font);
    painter_->setPen(ToQColor(text_));
    // y is the top of the cell, but Qt draws from the baseline.
    painter_->drawText(x, y + face.metrics.ascent(), s);
}

void QtDeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    if (painter_ == nullptr || right <= left || bottom <= top) return;
    painter_->fillRect(left, top, right - left, bottom - top, brush_);
    if (pen_ != brush_) {
        painter_->setPen(pen_);
        painter_->setBrush(Qt::NoBrush);
        // Qt's outline covers one pixel more than the given size: for 0 to 10, a width of 9 covers
        // pixels 0 to 9.
        painter_->drawRect(left, top, right - left - 1, bottom - top - 1);
    }
}

void QtDeviceContext::SelectStockObject(StockObject object)
{
    if (object == StockObject::WhitePen)
        pen_ = Qt::white;
    else
        brush_ = Qt::white;
}

COLORREF QtDeviceContext::GetTextColor() { return text_; }

COLORREF QtDeviceContext::SetTextColor(COLORREF colour)
{
    COLORREF previous = text_;
    text_ = colour;
    return previous;
}

}  // namespace viewer
