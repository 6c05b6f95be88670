/*
 * Shows a pair of pictures on a flat button, given at once or produced by a function kept in make_
 * until they are needed. Showing, painting, the size hints and the picture getters call
 * makeGlyph() first, which runs that function and hands its result to setGlyph().
 */
#include "platform/speed_button.h"

#include "platform/glyph.h"

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void SpeedButton::setGlyph(const QPixmap& normal, const QPixmap& disabled)
{
    // Pictures given directly replace a maker that has not run yet.
    make_ = nullptr;
    normal_ = normal;
    disabled_ = disabled;
    setIcon(GlyphIcon(normal, disabled));
    setIconSize(normal.size());
}

void SpeedButton::setGlyphStrip(const QPixmap& strip, int count)
{
    if (count < 1 || strip.isNull()) return;
    const auto [normal, disabled] = StripGlyphs(strip, count);
    setGlyph(normal, disabled);
}

std::pair<QPixmap, QPixmap> SpeedButton::StripGlyphs(const QPixmap& strip, int count)
{
    if (count < 1 || strip.isNull()) return {};
    // A strip 40 wide with a count of 2 gives images 20 wide; images after the second are not
    // used.
    const int w = strip.width() / count;
    return {strip.copy(0, 0, w, strip.height()), count > 1 ? strip.copy(w, 0, w, strip.height()) : QPixmap()};
}

void SpeedButton::setGlyph(GlyphMaker make)
{
    make_ = std::move(make);
    // A button already on screen gets no new show event, so its pictures are made now.
    if (isVisible()) makeGlyph();
}

void SpeedButton::makeGlyph() const
{
    if (!make_) return;
    // make_ is emptied before the function runs, so it runs once and a nested makeGlyph() returns
    // at once.
    const auto [normal, disabled] = std::exchange(make_, nullptr)();
    const_cast<SpeedButton*>(this)->setGlyph(normal, disabled);
}

const QPixmap& SpeedButton::normalGlyph() const
{
    makeGlyph();
    return normal_;
}

const QPixmap& SpeedButton::disabledGlyph() const
{
    makeGlyph();
    return disabled_;
}

QSize SpeedButton::sizeHint() const
{
    // The hint depends on the icon size, and a layout may ask for it before the button is shown.
    makeGlyph();
    return QToolButton::sizeHint();
}

QSize SpeedButton::minimumSizeHint() const
{
    makeGlyph();
    return QToolButton::minimumSizeHint();
}

void SpeedButton::showEvent(QShowEvent* e)
{
    makeGlyph();
    QToolButton::showEvent(e);
}

// A button drawn into a picture while hidden (grab, render) is painted without being shown.
void SpeedButton::paintEvent(QPaintEvent* e)
{
    makeGlyph();
    QToolButton::paintEvent(e);
}
