/*
 * Checks the mark out of 20, its printed text and the reading of a help count against tables of
 * inputs and expected results. The mark's cases go through two functions in turn: the number is
 * calculated, then formatted, and the text is what gets compared.
 */
#include "questionnaire/core/note.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CalculeNote, Texts)
{
    struct Case {
        int bonnes, mauvaises, oubliees, questions, aides;
        const char* texte;
    };
    // The expected marks follow 20 - (20 x mauvaises + 10 x oubliees) / questions - 0.5 x aides: 7
    // 1 1 7 1 gives 20 - 2.857 - 1.429 - 0.5 = 15.21. A negative result becomes 0, and so does a
    // copy without one right answer: 0 5 3 10 4 would otherwise earn 5.
    const Case cases[] = {
        {20, 0, 0, 20, 0, "20.00"},  {20, 1, 0, 20, 0, "19.00"},
        {20, 0, 1, 20, 0, "19.50"},  {20, 1, 1, 20, 2, "17.50"},
        {2, 1, 0, 3, 0, "13.33"},    {16, 0, 3, 16, 0, "18.13"},  // 18.125 exactly: the half goes up
        {16, 0, 1, 16, 0, "19.38"},                               // 19.375
        {7, 1, 1, 7, 1, "15.21"},    {0, 0, 0, 20, 0, " 0.00"},
        {0, 5, 3, 10, 4, " 0.00"},   {1, 1, 0, 1, 0, " 0.00"},
        {20, 30, 0, 20, 0, " 0.00"}, {20, 0, 0, 20, 41, " 0.00"},
        {20, 0, 0, 20, 39, " 0.50"}, {160, 140, 0, 20, 0, " 0.00"},  // every proposal chosen
        {10, 1, 1, 20, 0, "18.50"},  {10, 1, 1, 10, 0, "17.00"},
        {5, 0, 1, 6, 0, "18.33"},                                // 18.333...
        {5, 0, 2, 6, 0, "16.67"},                                // 16.666...
        {9, 1, 0, 9, 0, "17.78"},    {3, 0, 1, 12, 0, "19.17"},  // 19.1666...
        {13, 2, 0, 13, 3, "15.42"},  {19, 0, 7, 19, 0, "16.32"},
    };
    for (const auto& c : cases) {
        const double note = Calcule_Note(c.bonnes, c.mauvaises, c.oubliees, c.questions, c.aides);
        // The bounds are checked on the number because the text hides small excesses: 20.001 would
        // still print as 20.00.
        EXPECT_GE(note, 0.0);
        EXPECT_LE(note, 20.0);
        EXPECT_EQ(Texte_Note(note), c.texte)
            << c.bonnes << " " << c.mauvaises << " " << c.oubliees << " " << c.questions << " " << c.aides;
    }
}

TEST(TexteNote, RoundsOnDecimalDigits)
{
    // 0.125 is exact in binary, so it is a true tie and must go up to 0.13; rounding halves to
    // even would give 0.12.
    const std::pair<double, const char*> cases[] = {
        {0.0, " 0.00"},
        {0.004, " 0.00"},
        {0.125, " 0.13"},
        {12.5, "12.50"},
        {5.25, " 5.25"},
        {9.999, "10.00"},
        {19.999, "20.00"},
        {20.0, "20.00"},
        {-0.0, " 0.00"},
        // Held in binary just below their half, these round by their decimal digits: down.
        {1.005, " 1.00"},
        {2.675, " 2.67"},
        {9.995, " 9.99"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Texte_Note(value), text) << value;
}

TEST(AidesDepuisLigne, DecimalOrZero)
{
    // The whole line must be digits, so a sign, a space or a letter makes it 0. The count is
    // capped at a million, which keeps a number too long for an int usable.
    const std::pair<const char*, int> cases[] = {
        {"0", 0},
        {"2", 2},
        {"41", 41},
        {"007", 7},
        {"", 0},
        {"-1", 0},
        {" 2", 0},
        {"2 ", 0},
        {"2a", 0},
        {"deux", 0},
        {"99999999999999999999", 1'000'000},
    };
    for (const auto& [line, count] : cases) EXPECT_EQ(Aides_Depuis_Ligne(line), count) << line;
}
