#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/colors.h"
#include "platform/fonts.h"

// A label drawn as the form library drew one: fixed bounds, lines from the top, "&" shown as itself,
// text clipped to the bounds. With word wrap, lines break at spaces and a word wider than the label
// is not split. "Centred" centres each line across; lines always start at the top. A transparent
// label paints no background; otherwise its colour fills the whole bounds.
class Label : public QWidget {
    Q_OBJECT
public:
    enum class Alignment { Left, Center, Right };

    explicit Label(QWidget* parent = nullptr);

    void setCaption(const QString& text);
    const QString& caption() const { return caption_; }

    void setAlignment(Alignment a);
    void setWordWrap(bool on);
    // Sizes itself to its text (its width is kept when it wraps words).
    void setAutoSize(bool on);

    // Background colour, kept in the record encoding so it can be stored back unchanged.
    void setColor(colors::TColor c);
    colors::TColor color() const { return color_; }
    void setTransparent(bool on);
    bool transparent() const { return transparent_; }

    // Font with its colour; the QWidget font follows it.
    void setLogicalFont(const fonts::LogicalFont& f);
    const fonts::LogicalFont& logicalFont() const { return font_; }

    // The hint (tooltip) text is kept while it is not shown.
    void setHint(const QString& hint);
    const QString& hint() const { return hint_; }
    void setShowHint(bool on);
    bool showHint() const { return showHint_; }

    // Lines as drawn at the current width and font.
    QStringList lines() const;

    // Line breaking: explicit CR, LF or CR LF always break; with wrap, a line breaks at the last
    // space that lets it fit in `width` (the space is dropped); a single word that does not fit
    // stays whole on its own line.
    static QStringList WrapLines(const QString& text, const QFontMetrics& fm, int width, bool wordWrap);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void adjustSizeToText();
    void refreshToolTip();

    QString caption_;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    colors::TColor color_ = colors::clBtnFace;
    bool transparent_ = false;
    fonts::LogicalFont font_;
    QString hint_;
    bool showHint_ = false;
    bool pressed_ = false;
};
