#pragma once

#include <QColor>
#include <cstdint>

// The colour encoding of questionnaire records and forms:
//   0x00BBGGRR        an RGB colour (red in the low byte)
//   0x01000000 + n    entry n of the palette
//   0x02BBGGRR        the palette-relative form of an RGB colour
//   -1 ... -21        system colour with index (-value - 1)
namespace colors {

using TColor = std::int32_t;

constexpr TColor kMinColor = -21;
constexpr TColor kMaxColor = 0x02FFFFFF;

// System colours.
constexpr TColor clScrollBar = -1;
constexpr TColor clBackground = -2;
constexpr TColor clActiveCaption = -3;
constexpr TColor clInactiveCaption = -4;
constexpr TColor clMenu = -5;
constexpr TColor clWindow = -6;
constexpr TColor clWindowFrame = -7;
constexpr TColor clMenuText = -8;
constexpr TColor clWindowText = -9;
constexpr TColor clCaptionText = -10;
constexpr TColor clActiveBorder = -11;
constexpr TColor clInactiveBorder = -12;
constexpr TColor clAppWorkSpace = -13;
constexpr TColor clHighlight = -14;
constexpr TColor clHighlightText = -15;
constexpr TColor clBtnFace = -16;
constexpr TColor clBtnShadow = -17;
constexpr TColor clGrayText = -18;
constexpr TColor clBtnText = -19;
constexpr TColor clInactiveCaptionText = -20;
constexpr TColor clBtnHighlight = -21;

// Named RGB colours of the form library.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr bool IsValid(TColor c) { return c >= kMinColor && c <= kMaxColor; }

// The RGB value (0x00BBGGRR) a colour is shown in. System colours come from a fixed table of the
// original desktop's default scheme (-16, button face, is 192,192,192); palette entries from the
// 20-colour default palette, an entry past its end being black; palette-relative RGB is the RGB
// itself on a true-colour screen. An invalid colour gives `fallback`.
TColor ToRgb(TColor c, TColor fallback = clBlack);
QColor ToQColor(TColor c, TColor fallback = clBlack);

// The RGB encoding of a Qt colour (alpha dropped).
TColor FromQColor(const QColor& c);

}  // namespace colors
