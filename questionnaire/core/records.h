/*
 * Mirrors one questionnaire record byte for byte, so that ParseQuestionnaire can copy RecordSize
 * bytes straight into a TQuestion. A question holds its fonts, position and eight proposals by
 * value, and the size and offset checks stop the build when a field moves. TQuestions keeps the
 * copied records in memory and turns 1-based question numbers into array slots.
 */
#pragma once

#include "questionnaire/core/short_string.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the records are read byte for byte from a little-endian file format");

// The mark character put in front of a chosen proposal's text.
inline constexpr char Marque = static_cast<char>(0xAE);

#pragma pack(push, 1)

struct TPolice {
    std::int32_t Color;
    std::int16_t Height;
    ShortString<31> Name;
    std::uint8_t Pitch;
    std::int16_t Size;
    std::uint8_t Style;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
};

struct TProposition {
    ShortString<100> Texte;
    // Texte takes 1 + 100 bytes, so this field starts at the odd offset 101; without the packing
    // it would move to 102 and no longer match the file.
    std::int16_t Left;
    std::int16_t Top;
    std::int16_t Width;
    std::int16_t Height;
    // A non-zero byte marks a right proposal; the printed correction tests it with != 0.
    std::uint8_t Juste;
};

struct TPos {
    std::int16_t Left;
    std::int16_t Top;
    std::int16_t Width;
    std::int16_t Height;
};

struct TQuestion {
    ShortString<100> Texte;
    ShortString<255> Aide;
    TPolice PoliceQst;
    std::int32_t CouleurQst;
    TPos PosQst;
    ShortString<12> Media;
    std::int32_t CouleurFond;
    TPolice PoliceProp;
    std::int32_t CouleurProp;
    // Proposal k starts at 474 + 110 * (k - 1): proposal 3 at 694, its Juste at 803.
    std::array<TProposition, 8> Props;  // proposal k is Props[k - 1]
    ShortString<12> ImageQst;
    ShortString<12> ImageAide;
};

#pragma pack(pop)

static_assert(sizeof(TPolice) == 42);
static_assert(offsetof(TPolice, Color) == 0);
static_assert(offsetof(TPolice, Height) == 4);
static_assert(offsetof(TPolice, Name) == 6);
static_assert(offsetof(TPolice, Pitch) == 38);
static_assert(offsetof(TPolice, Size) == 39);
static_assert(offsetof(TPolice, Style) == 41);

static_assert(sizeof(TProposition) == 110);
static_assert(offsetof(TProposition, Texte) == 0);
static_assert(offsetof(TProposition, Left) == 101);
static_assert(offsetof(TProposition, Top) == 103);
static_assert(offsetof(TProposition, Width) == 105);
static_assert(offsetof(TProposition, Height) == 107);
static_assert(offsetof(TProposition, Juste) == 109);

static_assert(sizeof(TPos) == 8);
static_assert(sizeof(TQuestion) == 1380);
static_assert(offsetof(TQuestion, Texte) == 0);
static_assert(offsetof(TQuestion, Aide) == 101);
static_assert(offsetof(TQuestion, PoliceQst) == 357);
static_assert(offsetof(TQuestion, CouleurQst) == 399);
static_assert(offsetof(TQuestion, PosQst) == 403);
static_assert(offsetof(TQuestion, Media) == 411);
static_assert(offsetof(TQuestion, CouleurFond) == 424);
static_assert(offsetof(TQuestion, PoliceProp) == 428);
static_assert(offsetof(TQuestion, CouleurProp) == 470);
static_assert(offsetof(TQuestion, Props) == 474);
static_assert(offsetof(TQuestion, Props) + 7 * sizeof(TProposition) == 1244);
static_assert(offsetof(TQuestion, Props) + sizeof(TProposition) - 1 == 583);  // Juste of proposal 1
static_assert(offsetof(TQuestion, ImageQst) == 1354);
static_assert(offsetof(TQuestion, ImageAide) == 1367);

// ParseQuestionnaire gives ReadError when bytes remain after this many records.
inline constexpr std::size_t MaxQuestions = 20;
inline constexpr std::size_t RecordSize = sizeof(TQuestion);

// The table of questions, indexed 1..20 by the system's routines.
class TQuestions {
public:
    // k = 0 wraps to the largest size_t, so at() throws std::out_of_range for it just as it does
    // for 21.
    TQuestion& operator[](std::size_t k) { return records_.at(k - 1); }
    const TQuestion& operator[](std::size_t k) const { return records_.at(k - 1); }

private:
    // The braces zero the table, so a record not yet filled has empty texts and no right proposal.
    std::array<TQuestion, MaxQuestions> records_{};
};
