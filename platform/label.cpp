/*
 * Draws a caption with its own line breaking and reports left clicks. Setters store their value,
 * then resize, repaint or refresh the tooltip as that value requires. Sizing and painting both get
 * their lines from WrapLines, so they agree on the breaks.
 */
#include "platform/label.h"

#include <QMouseEvent>
#include <QPainter>

Label::Label(QWidget* parent) : QWidget(parent) { setFont(font_.toQFont()); }

void Label::setCaption(const QString& text)
{
    caption_ = text;
    adjustSizeToText();
    update();
}

void Label::setAlignment(Alignment a)
{
    alignment_ = a;
    update();
}

void Label::setWordWrap(bool on)
{
    wordWrap_ = on;
    adjustSizeToText();
    update();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    adjustSizeToText();
}

void Label::setColor(colors::TColor c)
{
    color_ = c;
    update();
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void Label::setLogicalFont(const fonts::LogicalFont& f)
{
    font_ = f;
    // The widget font must be set before resizing, which measures the text with fontMetrics().
    setFont(f.toQFont());
    adjustSizeToText();
    update();
}

void Label::setHint(const QString& hint)
{
    hint_ = hint;
    refreshToolTip();
}

void Label::setShowHint(bool on)
{
    showHint_ = on;
    refreshToolTip();
}

void Label::refreshToolTip() { setToolTip(showHint_ ? hint_ : QString()); }

QStringList Label::lines() const { return WrapLines(caption_, fontMetrics(), width(), wordWrap_); }

QStringList Label::WrapLines(const QString& text, const QFontMetrics& fm, int width, bool wordWrap)
{
    QString normalized = text;
    // CR LF goes first; replacing single CRs before it would turn each pair into two breaks.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalized.split(QLatin1Char('\n'));
    if (!wordWrap) return paragraphs;

    QStringList out;
    for (const QString& para : paragraphs) {
        QString line;
        // Tells "no word yet" from an empty first word, which stands for a leading space: " a"
        // splits into "" and "a" and is rebuilt with its space.
        bool started = false;
        for (const QString& word : para.split(QLatin1Char(' '))) {
            if (!started) {
                line = word;
                started = true;
                continue;
            }
            const QString candidate = line + QLatin1Char(' ') + word;
            if (fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
            } else if (line.isEmpty()) {
                // Only spaces so far: they go at the break.
                line = word;
            } else {
                out << line;
                line = word;
            }
        }
        // Runs for an empty paragraph too, so blank lines keep their place.
        out << line;
    }
    return out;
}

void Label::adjustSizeToText()
{
    if (!autoSize_) return;
    const QFontMetrics fm = fontMetrics();
    const QStringList ls = WrapLines(caption_, fm, width(), wordWrap_);
    int w = 0;
    for (const QString& l : ls) w = std::max(w, fm.horizontalAdvance(l));
    // When wrapping, the width decides the breaks and so stays; three lines of 16 pixels give a
    // height of 48. An empty caption still counts as one line.
    resize(wordWrap_ ? width() : w, static_cast<int>(ls.size()) * fm.height());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setClipRect(rect());
    if (!transparent_) p.fillRect(rect(), colors::ToQColor(color_));
    p.setPen(colors::ToQColor(font_.color()));
    p.setFont(font());
    const QFontMetrics fm = fontMetrics();
    // drawText places the baseline, so the first one lies an ascent below the top.
    int y = fm.ascent();
    for (const QString& l : lines()) {
        // Stops at the first line whose top is past the bounds: with lines of 16 pixels and a
        // height of 40, those at 0, 16 and 32 are drawn, the last one clipped.
        if (y - fm.ascent() >= height()) break;
        const int adv = fm.horizontalAdvance(l);
        int x = 0;
        if (alignment_ == Alignment::Center)
            x = (width() - adv) / 2;
        else if (alignment_ == Alignment::Right)
            x = width() - adv;
        p.drawText(x, y, l);
        y += fm.height();
    }
}

void Label::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

// The second press of a double click is a double click, not another click: a label that only
// answers clicks sees one click for it, as the form library's labels did.
void Label::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Clears the press, so the release that follows emits nothing.
    pressed_ = false;
    e->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    // Emitted last, with `pressed_` already cleared, so a slot that runs an event loop finds no
    // press pending.
    if (click) emit clicked();
}
