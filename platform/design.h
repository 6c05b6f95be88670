#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>

#include "platform/fonts.h"

class QWidget;

// Forms are designed at 120 pixels per inch. A form's design places, sizes and font heights are
// scaled to the screen by screen ppi / 120 (each value rounded on its own, halves away from zero),
// so a form keeps its proportions to its text on any screen. Sizes that code sets from records
// (the question page and its labels) are not scaled.
namespace design {

constexpr int kDesignPpi = 120;

class Scale {
public:
    explicit Scale(int screenPpi = fonts::ScreenPpi()) : ppi_(screenPpi) {}
    int operator()(int designValue) const { return fonts::MulDiv(designValue, ppi_, kDesignPpi); }
    int fontHeight(int designHeight) const { return (*this)(designHeight); }
    QRect rect(int left, int top, int width, int height) const;
    int ppi() const { return ppi_; }

private:
    int ppi_;
};

// Places a control from its design values, relative to its parent's client area.
void place(const Scale& s, QWidget* w, int left, int top, int width, int height);
void place(QWidget* w, int left, int top, int width, int height);
// Gives a form its design client size.
void clientSize(const Scale& s, QWidget* form, int width, int height);
// Gives a form with a dialog frame its design client size, which the window then cannot change.
void fixedClientSize(const Scale& s, QWidget* form, int width, int height);
// A form font from its design height (fonts::MakeQFont at the scaled height).
QFont font(const Scale& s, const QString& name, int designHeight, std::uint8_t style = 0);
// A label's font from its design height: `name` at the scaled height, with its style and colour.
fonts::LogicalFont logicalFont(const Scale& s, const QString& name, int designHeight, std::uint8_t style = 0,
                               colors::TColor color = colors::clWindowText);

}  // namespace design
