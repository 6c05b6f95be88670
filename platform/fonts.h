#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

#include "platform/colors.h"

// Fonts as the records and forms describe them: a logical height in pixels (negative: character
// height without internal leading; positive: cell height), a size in points, style bits and a pitch.
namespace fonts {

enum : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
enum : std::uint8_t { fpDefault = 0, fpVariable = 1, fpFixed = 2 };

// Logical pixels per inch of the primary screen (96 when there is no screen).
int ScreenPpi();

// a * b / c rounded to the nearest whole number, halves away from zero; 0 when c is 0.
int MulDiv(int a, int b, int c);

// Setting a point size sets the height to -(points * ppi / 72, rounded), and back.
// A positive (cell) height gives a negative size, which converts back to the same height.
int HeightForPoints(int points, int ppi);
int PointsForHeight(int height, int ppi);

// "System" (any case) is the platform's default sans face; any other name is taken as it is.
QString FamilyFor(const QString& name);

// The family itself when it is installed; otherwise, for a face that an installed one matches metric
// for metric (Arial, Times New Roman, Courier New: the Liberation faces), that face.
QString InstalledFamily(const QString& family);

// A QFont in screen pixels for a logical height. Height 0 takes the default font's size.
QFont MakeQFont(const QString& name, int height, std::uint8_t style = 0, std::uint8_t pitch = fpDefault);

// The form library's font object. Height and size describe the same font: setting one derives the
// other at `ppi`, so after setHeight(h) then setSize(s) the font has s points and the derived pixel
// height, whatever h was. An empty name is ignored (the font keeps its face).
class LogicalFont {
public:
    explicit LogicalFont(int ppi = ScreenPpi());

    void setColor(colors::TColor c) { color_ = c; }
    void setHeight(int height);
    void setName(const QString& name);
    void setPitch(std::uint8_t pitch) { pitch_ = pitch; }
    void setSize(int points);
    void setStyle(std::uint8_t style) { style_ = style; }

    colors::TColor color() const { return color_; }
    int height() const { return height_; }
    const QString& name() const { return name_; }
    std::uint8_t pitch() const { return pitch_; }
    int size() const { return PointsForHeight(height_, ppi_); }
    std::uint8_t style() const { return style_; }
    int ppi() const { return ppi_; }

    QFont toQFont() const { return MakeQFont(name_, height_, style_, pitch_); }

    bool operator==(const LogicalFont&) const = default;

private:
    int ppi_;
    colors::TColor color_ = colors::clWindowText;
    int height_ = -13;
    QString name_ = QStringLiteral("System");
    std::uint8_t pitch_ = fpDefault;
    std::uint8_t style_ = 0;
};

}  // namespace fonts
