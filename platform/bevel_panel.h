#pragma once

#include <QWidget>

#include "platform/colors.h"

// A panel in the button-face colour with an outer and an inner bevel, each none, raised or lowered.
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit BevelPanel(QWidget* parent = nullptr);

    void setBevelOuter(Bevel b);
    void setBevelInner(Bevel b);
    void setColor(colors::TColor c);
    colors::TColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    colors::TColor color_ = colors::clBtnFace;
};
