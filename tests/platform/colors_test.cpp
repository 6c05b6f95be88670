/*
 * Checks how a TColor code is validated, resolved to RGB and exchanged with QColor. A code is a
 * plain colour, a palette index, a palette-relative colour or a negative system colour, and ToRgb
 * reduces them to one form with red in the low byte. Codes outside the range go through a
 * fallback.
 */
#include "platform/colors.h"

#include <gtest/gtest.h>

#include <climits>

using namespace colors;

TEST(Colors, ValidRange)
{
    // The rows straddle both limits: -21 and 0x02FFFFFF are accepted, while their neighbours -22
    // and 0x03000000 are refused.
    const struct {
        TColor value;
        bool valid;
    } cases[] = {
        {INT_MIN, false},   {-22, false},        {-21, true},        {-16, true},
        {-1, true},         {0, true},           {0x00FFFFFF, true}, {0x01000000, true},
        {0x02FFFFFF, true}, {0x03000000, false}, {INT_MAX, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValid(c.value), c.valid) << c.value;
}

TEST(Colors, ShownRgb)
{
    // The high byte chooses the reading. With 2 the lower 24 bits are the colour itself, so
    // 0x02123456 gives 0x123456; with 1 they are an index into twenty palette entries.
    const struct {
        TColor value;
        TColor rgb;
    } cases[] = {
        {0x00123456, 0x00123456},                              // plain RGB, red in the low byte
        {clRed, 0x0000FF},          {0x02123456, 0x00123456},  // palette-relative RGB
        {0x01000000, 0x000000},                                // palette entry 0: black
        {0x01000001, 0x000080},                                // entry 1: dark red
        {0x01000007, 0xC0C0C0},                                // entry 7: light grey
        {0x01000013, 0xFFFFFF},                                // entry 19: white, the last
        {0x01000014, 0x000000},                                // past the palette: black
        {0x01FFFFFF, 0x000000},     {clBtnFace, 0xC0C0C0},     // button face 192,192,192
        {clBtnShadow, 0x808080},    {clBtnHighlight, 0xFFFFFF},  {clWindow, 0xFFFFFF},
        {clWindowText, 0x000000},   {clActiveCaption, 0x800000},  // navy
        {clAppWorkSpace, 0xE8FFFF},
    };
    for (const auto& c : cases) EXPECT_EQ(ToRgb(c.value), c.rgb) << std::hex << c.value;
}

TEST(Colors, InvalidGivesTheFallback)
{
    EXPECT_EQ(ToRgb(-22, clWhite), 0xFFFFFF);
    // The fallback is resolved like any other code, so a system colour may be passed.
    EXPECT_EQ(ToRgb(0x03000000, clBtnFace), 0xC0C0C0);
    EXPECT_EQ(ToRgb(0x03000000, 0x7FFFFFFF), 0x000000);  // an invalid fallback falls to black
}

TEST(Colors, QtColours)
{
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 128));
    EXPECT_EQ(ToQColor(clLime), QColor(0, 255, 0));
    EXPECT_EQ(ToQColor(clYellow), QColor(255, 255, 0));
    EXPECT_EQ(ToQColor(clBlue), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(clBtnFace), QColor(192, 192, 192));
    // Red 1 lands in the low byte and blue 3 in the high one, hence 0x030201.
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), 0x030201);
    EXPECT_EQ(FromQColor(ToQColor(0x00ABCDEF)), 0x00ABCDEF);
}
