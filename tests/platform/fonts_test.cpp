/*
 * Checks the arithmetic that turns design measures into screen pixels, and the QFont made from the
 * result. MulDiv does the rounding, the point and height conversions follow the same rule, and
 * LogicalFont keeps whichever of size or height was set last. MakeQFont then maps the face name to
 * a family and the height to a pixel size. The Design tests apply the same kind of scaling from
 * 120 ppi to geometry, dialog sizes and fonts.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include "platform/design.h"

using namespace fonts;

TEST(Fonts, MulDivRoundsHalvesAwayFromZero)
{
    // 10*96/72 is 13.33 and gives 13; 1*3/2 is 1.5 and gives 2, with -2 for the negative. A zero
    // divisor gives 0. The last row has a product of ten thousand million, too large for a 32-bit
    // intermediate.
    const struct {
        int a, b, c, r;
    } cases[] = {
        {12, 96, 72, 16}, {10, 96, 72, 13}, {1, 3, 2, 2},  {-1, 3, 2, -2}, {1, -3, 2, -2},
        {-1, -3, 2, 2},   {5, 1, 10, 1},    {4, 1, 10, 0}, {7, 8, 0, 0},   {100000, 100000, 100000, 100000},
    };
    for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.r) << c.a << "*" << c.b << "/" << c.c;
}

TEST(Fonts, HeightAndPointsAtScreenPpi)
{
    // A point size gives a negative height of points*ppi/72: 12 points at 120 ppi is -20. Rounding
    // must not spoil the way back: 10 points at 96 ppi is 13.33, stored as -13, and 13*72/96 is
    // 9.75, which is 10 again.
    const struct {
        int points, ppi, height;
    } cases[] = {
        {12, 96, -16}, {12, 120, -20}, {10, 96, -13}, {8, 96, -11}, {9, 120, -15}, {0, 96, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeightForPoints(c.points, c.ppi), c.height) << c.points << "pt at " << c.ppi;
        EXPECT_EQ(PointsForHeight(c.height, c.ppi), c.points) << c.height << "px at " << c.ppi;
    }
    // A positive cell height maps to a negative size and back.
    EXPECT_EQ(PointsForHeight(20, 96), -15);
    EXPECT_EQ(HeightForPoints(-15, 96), 20);
}

TEST(Fonts, PointSizeSetAfterHeightWins)
{
    for (int height : {-40, -16, 0, 25}) {
        LogicalFont f(96);
        f.setHeight(height);
        f.setSize(12);
        EXPECT_EQ(f.size(), 12);
        EXPECT_EQ(f.height(), -16) << "stored height " << height << " has no lasting effect";
    }
    LogicalFont f(120);
    f.setSize(12);
    f.setHeight(-30);
    // 30 pixels at 120 ppi are 30*72/120 = 18 points.
    EXPECT_EQ(f.size(), 18);  // the other way round the height decides
}

TEST(Fonts, EmptyNameKeepsTheFace)
{
    LogicalFont f(96);
    f.setName("Times New Roman");
    f.setName("");
    EXPECT_EQ(f.name(), "Times New Roman");
}

TEST(Fonts, QFontFromLogicalHeightStyleAndPitch)
{
    const QFont f = MakeQFont("Times New Roman", -20, fsBold | fsItalic | fsUnderline | fsStrikeOut);
    EXPECT_EQ(f.pixelSize(), 20);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_TRUE(f.strikeOut());
    // QFontInfo reports the face really found, not the one asked for, so this needs the Liberation
    // fonts to be installed.
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Serif");

    const QFont plain = MakeQFont("Arial", -12);
    EXPECT_FALSE(plain.bold() || plain.italic() || plain.underline() || plain.strikeOut());
    EXPECT_EQ(QFontInfo(plain).family(), "Liberation Sans");

    EXPECT_TRUE(MakeQFont("Arial", -12, 0, fpFixed).fixedPitch());
    EXPECT_FALSE(MakeQFont("Arial", -12, 0, fpVariable).fixedPitch());
}

TEST(Fonts, PositiveHeightIsTheCellHeight)
{
    for (int cell : {16, 24, 40}) {
        const QFont f = MakeQFont("Times New Roman", cell);
        // The cell spans ascent and descent, so the pixel size has to be smaller than the cell.
        // One pixel of tolerance covers the rounding of the font metrics.
        EXPECT_NEAR(QFontMetrics(f).height(), cell, 1) << cell;
        EXPECT_LT(f.pixelSize(), cell);
    }
}

TEST(Fonts, SystemIsTheDefaultSansFace)
{
    const QString sys = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_EQ(FamilyFor("System"), sys);
    // The name is matched without regard to case.
    EXPECT_EQ(FamilyFor("SYSTEM"), sys);
    EXPECT_EQ(FamilyFor("Courier New"), "Courier New");
    EXPECT_EQ(MakeQFont("System", -16).family(), sys);
}

// The faces named in questionnaires and forms go straight to their installed metric-compatible face,
// the one fontconfig would have substituted; installed and unknown families are left alone.
TEST(Fonts, MissingFacesAreTheirInstalledMetricCompatibleFace)
{
    if (!QFontDatabase::families().contains("Liberation Serif")) {
        GTEST_SKIP() << "no fonts-liberation2 here";
    }
    for (const char* name :
         {"Times New Roman", "Arial", "Courier New", "Liberation Serif", "DejaVu Sans", "No Such Face"}) {
        const QString installed = InstalledFamily(name);
        // A plain QFont with the same name and size serves as the reference: both routes must end
        // at the same real face.
        QFont asked(name);
        asked.setPixelSize(16);
        if (QFontDatabase::families().contains(name)) {
            EXPECT_EQ(installed, name);
        }
        EXPECT_EQ(QFontInfo(MakeQFont(name, -16)).family(), QFontInfo(asked).family()) << name;
    }
    // Where the real Times New Roman is installed it is left alone, so the replacement can be
    // checked only without it.
    if (!QFontDatabase::families().contains("Times New Roman")) {
        EXPECT_EQ(InstalledFamily("times new roman"), "Liberation Serif");
    }
    EXPECT_EQ(InstalledFamily("No Such Face"), "No Such Face");
}

TEST(Design, ScalesFromTheDesignPpi)
{
    // Values are multiplied by ppi/120 and rounded to the nearest: 373 at 96 ppi is 298.4 and
    // gives 298, while -16 is -12.8 and gives -13. At 120 ppi nothing changes.
    const struct {
        int ppi, value, scaled;
    } cases[] = {
        {120, 373, 373}, {96, 373, 298}, {96, 5, 4},    {96, -16, -13},
        {144, -16, -19}, {96, 0, 0},     {192, 41, 66},
    };
    for (const auto& c : cases)
        EXPECT_EQ(design::Scale(c.ppi)(c.value), c.scaled) << c.value << " at " << c.ppi;
    EXPECT_EQ(design::Scale(96).fontHeight(-15), -12);
}

TEST(Design, PlaceAndClientSize)
{
    QWidget form;
    QWidget* child = new QWidget(&form);
    const design::Scale s(96);
    design::place(s, child, 60, 20, 298, 18);
    // Position and size are scaled number by number: 60 gives 48, 20 gives 16, 298 gives 238 and
    // 18 gives 14.
    EXPECT_EQ(child->geometry(), QRect(48, 16, 238, 14));
    design::clientSize(s, &form, 373, 240);
    EXPECT_EQ(form.size(), QSize(298, 192));
    EXPECT_EQ(design::font(s, "Times New Roman", -15, fsBold).pixelSize(), 12);

    // Without a scale, the screen's own ppi is used.
    design::place(child, 120, 120, 120, 120);
    const int v = design::Scale(ScreenPpi())(120);
    EXPECT_EQ(child->geometry(), QRect(v, v, v, v));
}

TEST(Design, FixedClientSizeAndLabelFont)
{
    const design::Scale s(96);
    QWidget dialog;
    design::fixedClientSize(s, &dialog, 373, 240);
    EXPECT_EQ(dialog.size(), QSize(298, 192));
    // Equal minimum and maximum sizes are what stop the user from resizing the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    const LogicalFont f = design::logicalFont(s, "Times New Roman", -16, fsBold, colors::clBlue);
    EXPECT_EQ(f.name(), "Times New Roman");
    EXPECT_EQ(f.height(), -13);
    EXPECT_EQ(f.style(), fsBold);
    EXPECT_EQ(f.color(), colors::clBlue);
    EXPECT_EQ(f.ppi(), 96);
    // By default: no style and the window-text colour, as a new font has.
    LogicalFont system(96);
    // 16 at 96 ppi is 12.8, hence 13.
    system.setHeight(13);
    EXPECT_EQ(design::logicalFont(s, "System", 16), system);
}
