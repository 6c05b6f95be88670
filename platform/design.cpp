/*
 * Converts design values to pixels through a Scale and hands them to widgets and fonts. The
 * functions do the scaling themselves, so values passed in must not be scaled already.
 */
#include "platform/design.h"

#include <QWidget>

namespace design {

QRect Scale::rect(int left, int top, int width, int height) const
{
    // At 96 ppi a left of 3 and a width of 3 each become 2, ending at 4, although 6 scaled whole
    // gives 5.
    return QRect((*this)(left), (*this)(top), (*this)(width), (*this)(height));
}

void place(const Scale& s, QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(s.rect(left, top, width, height));
}

void place(QWidget* w, int left, int top, int width, int height)
{
    place(Scale(), w, left, top, width, height);
}

void clientSize(const Scale& s, QWidget* form, int width, int height) { form->resize(s(width), s(height)); }

void fixedClientSize(const Scale& s, QWidget* form, int width, int height)
{
    form->setFixedSize(s(width), s(height));
}

QFont font(const Scale& s, const QString& name, int designHeight, std::uint8_t style)
{
    return fonts::MakeQFont(name, s.fontHeight(designHeight), style);
}

fonts::LogicalFont logicalFont(const Scale& s, const QString& name, int designHeight, std::uint8_t style,
                               colors::TColor color)
{
    fonts::LogicalFont f(s.ppi());
    f.setName(name);
    // The sign survives scaling: at 96 ppi a height of -16 becomes -13, still a character height.
    f.setHeight(s.fontHeight(designHeight));
    f.setStyle(style);
    f.setColor(color);
    return f;
}

}  // namespace design
