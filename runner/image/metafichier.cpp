/*
 * Checks that the sizes a metafile declares agree with its bytes, without playing it. An optional
 * placeable header is verified first, then the 18-byte standard header, then the chain of records.
 * Mot and Double do not check bounds, so each caller must first make sure that enough bytes
 * remain.
 */
#include "runner/image/metafichier.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint32_t kCleAldus = 0x9AC6CDD7;
constexpr std::size_t kTailleAldus = 22;
constexpr std::size_t kTailleEntete = 18;
constexpr std::uint32_t kMotsMinEnregistrement = 3;  // size and function: the end record

std::uint16_t Mot(std::string_view b, std::size_t at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// Low word first: the bytes D7 CD C6 9A read as 0x9AC6CDD7, which is kCleAldus.
std::uint32_t Double(std::string_view b, std::size_t at)
{
    return Mot(b, at) | std::uint32_t(Mot(b, at + 2)) << 16;
}

bool AldusCoherent(std::string_view b)
{
    if (b.size() < kTailleAldus) return false;
    std::uint16_t somme = 0;
    // The checksum is the exclusive or of the ten words in bytes 0 to 19, compared with the word
    // at 20.
    for (std::size_t i = 0; i < 20; i += 2) somme ^= Mot(b, i);
    // Coordinates are signed. Reversed edges are accepted, but a width or height of zero is not.
    const auto gauche = std::int16_t(Mot(b, 6)), haut = std::int16_t(Mot(b, 8));
    const auto droite = std::int16_t(Mot(b, 10)), bas = std::int16_t(Mot(b, 12));
    return somme == Mot(b, 20) && Mot(b, 14) != 0 && droite != gauche && bas != haut;
}

// The records from the end of the header to the end the header gives, each within the largest size.
bool EnregistrementsCoherents(std::string_view b, std::size_t debut, std::size_t fin, std::uint32_t plusGrand)
{
    std::size_t at = debut;
    while (at < fin) {
        // Six bytes must remain, so that the size at 0 and the function at 4 can be read.
        if (fin - at < 2 * kMotsMinEnregistrement) return false;
        const std::uint32_t mots = Double(b, at);
        // Sizes are in 16-bit words. Comparing with half the bytes left avoids doubling an
        // unchecked number, and the minimum of 3 makes sure the loop advances.
        if (mots < kMotsMinEnregistrement || mots > plusGrand || mots > (fin - at) / 2) return false;
        if (Mot(b, at + 4) == 0) return true;  // the end record
        at += 2 * std::size_t(mots);
    }
    // Records that end exactly at fin are accepted even without an end record.
    return true;
}

}  // namespace

bool MetafichierCoherent(std::string_view b)
{
    std::size_t h = 0;
    if (b.size() >= 4 && Double(b, 0) == kCleAldus) {
        if (!AldusCoherent(b)) return false;
        h = kTailleAldus;
    }
    // The subtraction cannot wrap: h is 22 only after AldusCoherent has found at least 22 bytes.
    if (b.size() - h < kTailleEntete) return false;
    const std::uint16_t type = Mot(b, h), motsEntete = Mot(b, h + 2), version = Mot(b, h + 4);
    const std::uint32_t mots = Double(b, h + 6), plusGrand = Double(b, h + 12);
    if ((type != 1 && type != 2) || motsEntete != kTailleEntete / 2 || (version != 0x100 && version != 0x300))
        return false;
    const std::size_t octets = b.size() - h;
    // The smallest file is 9 header words plus a 3-word end record, 12 in all. Bytes beyond the
    // declared size are ignored.
    if (mots < kTailleEntete / 2 + kMotsMinEnregistrement || mots > octets / 2) return false;
    if (plusGrand < kMotsMinEnregistrement || plusGrand > mots - kTailleEntete / 2) return false;
    return EnregistrementsCoherents(b, h + kTailleEntete, h + 2 * std::size_t(mots), plusGrand);
}
