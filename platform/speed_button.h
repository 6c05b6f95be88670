#pragma once

#include <QPixmap>
#include <QToolButton>
#include <functional>
#include <utility>

// A flat tool-window button showing a picture: one image when enabled, another when disabled.
// The hint is the tooltip. It never takes the keyboard focus.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void setGlyph(const QPixmap& normal, const QPixmap& disabled);
    // A glyph drawn only when the button is first shown, painted or asked for its pictures: a button
    // hidden at start-up costs nothing until it comes up.
    using GlyphMaker = std::function<std::pair<QPixmap, QPixmap>()>;
    void setGlyph(GlyphMaker make);
    // A strip of `count` images side by side: the first is normal, the second disabled.
    void setGlyphStrip(const QPixmap& strip, int count = 2);
    // The normal and disabled images of such a strip (a null one when the strip has fewer).
    static std::pair<QPixmap, QPixmap> StripGlyphs(const QPixmap& strip, int count = 2);
    void setHint(const QString& hint) { setToolTip(hint); }

    const QPixmap& normalGlyph() const;
    const QPixmap& disabledGlyph() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void makeGlyph() const;

    mutable GlyphMaker make_;
    QPixmap normal_;
    QPixmap disabled_;
};
