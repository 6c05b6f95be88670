/*
 * Measures and draws code page 1252 text through Qt, one character at a time. SelectFont just
 * stores a pointer; Current turns it into a cached Face, which holds the metrics and fills in
 * advances and glyphs as characters are first met. Extent and DrawGlyphs add up the same cached
 * advances, so measured and drawn positions agree. Without a painter the drawing calls return at
 * once and measuring still works.
 */
#include "viewer/qt_device_context.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>

#include "platform/core/ansi.h"

namespace viewer {
namespace {

// Red is in the low byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
QColor ToQColor(COLORREF c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

LogFont PlatformSystemFont()
{
    LogFont f;
    f.height = 16;
    f.weight = 400;
    QFont sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    sans.setStyleHint(QFont::SansSerif);
    // Looked up at the size it is drawn at: the font loaded to learn the face is the one then drawn with.
    sans.setPixelSize(f.height);
    f.face = QFontInfo(sans).family().toStdString();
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
    q.setKerning(false);
    return q;
}

QString FromAnsi(std::string_view text)
{
    // One byte becomes one QChar, so the length is known beforehand and the loop fills every
    // place.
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
    // Refusing null keeps selected_ pointing at a font from the constructor on, which Current
    // relies on when it dereferences it.
    if (font == nullptr) return nullptr;
    HFONT previous = selected_;
    selected_ = font;
    current_ = -1;
    return previous;
}

HFONT QtDeviceContext::CurrentFont() { return selected_; }

// Finds the Face by the font's value, not its address, so a font created anew with the same fields
// reuses its cached measurements. The reference holds until a later call adds a Face, because the
// vector may then move its elements.
QtDeviceContext::Face& QtDeviceContext::Current()
{
    if (current_ >= 0 && faces_[std::size_t(current_)].logFont == *selected_)
        return faces_[std::size_t(current_)];
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i].logFont == *selected_) {
            current_ = int(i);
            return faces_[i];
        }
    }
    QFont font = ToQFont(*selected_);
    QFontMetrics m(font);
    Face& face = faces_.emplace_back(Face{.logFont = *selected_,
                                          .font = font,
                                          .metrics = m,
                                          .height = m.height(),
                                          .ascent = m.ascent(),
                                          .leading = std::max(0, m.leading())});
    // Zero cannot mark an unmeasured entry: it is a valid advance, and in the glyph table it means
    // the font has no such glyph.
    face.advance.fill(-1);
    face.glyph.fill(-1);
    current_ = int(faces_.size() - 1);
    return face;
}

TextMetrics QtDeviceContext::GetTextMetrics()
{
    const Face& face = Current();
    return {face.height, face.leading};
}

int QtDeviceContext::Advance(Face& face, unsigned char c)
{
    std::int16_t& a = face.advance[c];
    if (a < 0) a = std::int16_t(face.metrics.horizontalAdvance(QChar(char16_t(ansi::ToUnicode(c)))));
    return a;
}

int QtDeviceContext::Extent(Face& face, std::string_view text)
{
    int width = 0;
    for (char c : text) width += Advance(face, static_cast<unsigned char>(c));
    return width;
}

std::uint32_t QtDeviceContext::Glyph(Face& face, unsigned char c)
{
    std::int32_t& g = face.glyph[c];
    if (g < 0) {
        // Made at the first glyph lookup, so a context that just measures never loads a raw font.
        if (!face.raw.isValid()) face.raw = QRawFont::fromFont(face.font);
        const auto found = face.raw.glyphIndexesForString(QString(QChar(char16_t(ansi::ToUnicode(c)))));
        g = found.size() == 1 ? std::int32_t(found[0]) : 0;
    }
    return std::uint32_t(g);
}

// Leaves the painter untouched when it returns false, so TextOut can draw the whole text another
// way. Advances of 7, 5 and 9 place the glyphs at 0, 7 and 12 from x.
bool QtDeviceContext::DrawGlyphs(Face& face, int x, int baseline, std::string_view text)
{
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(qsizetype(text.size()));
    positions.reserve(qsizetype(text.size()));
    int advance = 0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const std::uint32_t g = Glyph(face, c);
        if (g == 0 && c >= 0x20) return false;  // another font would have to draw it
        // A control character without a glyph is left out, but its advance below still moves the
        // characters after it.
        if (g != 0) {
            glyphs.push_back(g);
            positions.push_back(QPointF(advance, 0));
        }
        advance += Advance(face, c);
    }
    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(face.logFont.underline);
    painter_->drawGlyphRun(QPointF(x, baseline), run);
    return true;
}

SIZE QtDeviceContext::GetTextExtent(std::string_view text)
{
    Face& face = Current();
    return {Extent(face, text), face.height};
}

void QtDeviceContext::TextOut(int x, int y, std::string_view text)
{
    if (painter_ == nullptr || text.empty()) return;
    Face& face = Current();
    painter_->fillRect(x, y, Extent(face, text), face.height, Qt::white);
    // Set for each text, because Rectangle can change the painter's pen.
    painter_->setPen(ToQColor(text_));
    // Qt places text by its baseline, so the ascent is added to the top: y 10 with ascent 13 draws
    // at 23.
    if (DrawGlyphs(face, x, y + face.ascent, text)) return;
    painter_->setFont(face.font);
    painter_->drawText(x, y + face.ascent, FromAnsi(text));
}

void QtDeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    if (painter_ == nullptr || right <= left || bottom <= top) return;
    painter_->fillRect(left, top, right - left, bottom - top, brush_);
    if (pen_ != brush_) {
        painter_->setPen(pen_);
        painter_->setBrush(Qt::NoBrush);
        // An outline one pixel wide covers one column and row more than the size given: from 0 to
        // 10, width 9 paints columns 0 to 9, the same as the fill.
        painter_->drawRect(left, top, right - left - 1, bottom - top - 1);
    }
}

// Once both white objects are selected, pen and brush are equal and Rectangle fills without an
// outline.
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
