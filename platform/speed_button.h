#pragma once

#include <QPixmap>
#include <QToolButton>

// A flat tool-window button showing a picture: one image when enabled, another when disabled.
// The hint is the tooltip. It never takes the keyboard focus.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void setGlyph(const QPixmap& normal, const QPixmap& disabled);
    // A strip of `count` images side by side: the first is normal, the second disabled.
    void setGlyphStrip(const QPixmap& strip, int count = 2);
    void setHint(const QString& hint) { setToolTip(hint); }

    const QPixmap& normalGlyph() const { return normal_; }
    const QPixmap& disabledGlyph() const { return disabled_; }

private:
    QPixmap normal_;
    QPixmap disabled_;
};
