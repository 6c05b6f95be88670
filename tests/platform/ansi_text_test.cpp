/*
 * Checks that one-byte ANSI text survives the trip into QString and back, whatever the byte.
 */
#include "platform/ansi_text.h"

#include <gtest/gtest.h>

TEST(AnsiText, EveryByteRoundTripsThroughAWidgetText)
{
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(ansi::FromQString(ansi::ToQString(one)), one) << b;
    }
    EXPECT_EQ(ansi::ToQString("\xC9t\xE9 \x80 \xAE"), QString::fromUtf8("Été € ®"));
    // Omega has no ANSI byte here and becomes a question mark.
    EXPECT_EQ(ansi::FromQString(QString::fromUtf8("Réponse Ω")), "R\xE9ponse ?");
}
