/*
 * Checks the conversions between Windows-1252 bytes and Unicode, for single characters and for
 * whole UTF-8 strings, in both directions and on bad input.
 */
#include "platform/core/ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, EveryByteRoundTripsThroughUnicodeAndUtf8)
{
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(ansi::FromUnicode(ansi::ToUnicode(byte)), byte) << b;
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(ansi::FromUtf8(ansi::ToUtf8(one)), one) << b;
    }
}

TEST(Ansi, KnownCharacters)
{
    struct Case {
        unsigned char byte;
        char32_t cp;
    };
    // The code page leaves 0x81, 0x8D, 0x8F, 0x90 and 0x9D undefined. They map to the code point
    // of the same number, without which not every byte could round trip.
    const Case cases[] = {
        {'A', U'A'},  {0x80, U'€'}, {0x9C, U'œ'}, {0xE9, U'é'}, {0xAE, U'®'}, {0x92, U'\u2019'}, {0x81, 0x81},
        {0x8D, 0x8D}, {0x8F, 0x8F}, {0x90, 0x90}, {0x9D, 0x9D}, {0xA0, 0xA0}, {0xFF, U'ÿ'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ansi::ToUnicode(c.byte), c.cp) << int(c.byte);
        EXPECT_EQ(ansi::FromUnicode(c.cp), c.byte) << int(c.byte);
    }
    EXPECT_EQ(ansi::ToUtf8("\xC9t\xE9 \x80"), "Été €");
    EXPECT_EQ(ansi::FromUtf8("Réponse ® œ"), "R\xE9ponse \xAE \x9C");
}

TEST(Ansi, UnmappableAndMalformedInputBecomesQuestionMarks)
{
    EXPECT_EQ(ansi::FromUnicode(U'Ω'), '?');
    // Each byte of a broken sequence gives its own mark, while a valid character outside the code
    // page gives one, however long its encoding.
    EXPECT_EQ(ansi::FromUtf8("a\xE2\x82"), "a??");  // cut sequence
    EXPECT_EQ(ansi::FromUtf8("\xC3("), "?(");       // bad continuation
    EXPECT_EQ(ansi::FromUtf8("\xC0\xAF"), "??");    // overlong form
    EXPECT_EQ(ansi::FromUtf8("\xF0\x9F\x98\x80"), "?");
}
