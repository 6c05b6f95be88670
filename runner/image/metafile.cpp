#include "runner/image/metafile.h"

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

std::uint32_t Double(std::string_view b, std::size_t at)
{
    return Mot(b, at) | std::uint32_t(Mot(b, at + 2)) << 16;
}

bool AldusCoherent(std::string_view b)
{
    if (b.size() < kTailleAldus) return false;
    std::uint16_t somme = 0;
    for (std::size_t i = 0; i < 20; i += 2) somme ^= Mot(b, i);
    const auto gauche = std::int16_t(Mot(b, 6)), haut = std::int16_t(Mot(b, 8));
    const auto droite = std::int16_t(Mot(b, 10)), bas = std::int16_t(Mot(b, 12));
    return somme == Mot(b, 20) && Mot(b, 14) != 0 && droite != gauche && bas != haut;
}

// Parameter words before the bitmap of the records that carry one, and the record's size in words when
// it is the form of the same function that carries none (0: there is no such form).
struct AvecBitmap {
    std::uint16_t fonction;
    std::size_t motsAvant;
    std::uint32_t motsSansBitmap;
};
constexpr AvecBitmap kAvecBitmap[] = {
    {0x0940, 8, 12},   // DIB bit blit
    {0x0B41, 10, 14},  // DIB stretch blit
    {0x0F43, 11, 0},   // stretch DIB
    {0x0D33, 9, 0},    // DIB to device
    {0x0142, 2, 0},    // DIB pattern brush
};

// The bitmap header at the start of `dib` and its palette lie within it, and its pixels are counted.
bool BitmapCoherent(std::string_view dib, std::size_t& pixels, std::size_t pixelsMax)
{
    if (dib.size() < 12) return false;
    const std::uint32_t taille = Double(dib, 0);
    std::int64_t largeur, hauteur;
    std::uint32_t bits, couleurs = 0;
    std::size_t octetsCouleur = 4;
    if (taille == 12) {
        largeur = Mot(dib, 4), hauteur = Mot(dib, 6), bits = Mot(dib, 10);
        octetsCouleur = 3;
    } else {
        if (taille < 40 || dib.size() < 40) return false;
        largeur = std::int32_t(Double(dib, 4)), hauteur = std::int32_t(Double(dib, 8)), bits = Mot(dib, 14);
        couleurs = Double(dib, 32);
    }
    if (couleurs == 0 && bits <= 8) couleurs = 1u << bits;
    if (taille > dib.size() || couleurs > (dib.size() - taille) / octetsCouleur) return false;
    // A top-down bitmap (a negative height) the player sizes as tens of thousands of rows.
    if (largeur <= 0 || hauteur <= 0 || std::uint64_t(largeur) * std::uint64_t(hauteur) > pixelsMax - pixels)
        return false;
    pixels += std::size_t(largeur * hauteur);
    return true;
}

bool EnregistrementCoherent(std::string_view r, std::size_t& pixels, std::size_t pixelsMax)
{
    const std::uint16_t fonction = Mot(r, 4);
    for (const AvecBitmap& a : kAvecBitmap) {
        if (a.fonction != fonction) continue;
        if (r.size() / 2 == a.motsSansBitmap) return true;
        const std::size_t debut = 6 + 2 * a.motsAvant;
        return r.size() > debut && BitmapCoherent(r.substr(debut), pixels, pixelsMax);
    }
    return true;
}

// The records from the end of the header to the end the header gives, each within the largest size.
bool EnregistrementsCoherents(std::string_view b, std::size_t debut, std::size_t fin, std::uint32_t plusGrand,
                              std::size_t pixelsMax)
{
    std::size_t at = debut, pixels = 0;
    while (at < fin) {
        if (fin - at < 2 * kMotsMinEnregistrement) return false;
        const std::uint32_t mots = Double(b, at);
        if (mots < kMotsMinEnregistrement || mots > plusGrand || mots > (fin - at) / 2) return false;
        if (Mot(b, at + 4) == 0) return true;  // the end record
        if (!EnregistrementCoherent(b.substr(at, 2 * std::size_t(mots)), pixels, pixelsMax)) return false;
        at += 2 * std::size_t(mots);
    }
    return true;
}

}  // namespace

bool MetafichierCoherent(std::string_view b, std::size_t pixelsBitmaps)
{
    std::size_t h = 0;
    if (b.size() >= 4 && Double(b, 0) == kCleAldus) {
        if (!AldusCoherent(b)) return false;
        h = kTailleAldus;
    }
    if (b.size() - h < kTailleEntete) return false;
    const std::uint16_t type = Mot(b, h), motsEntete = Mot(b, h + 2), version = Mot(b, h + 4);
    const std::uint32_t mots = Double(b, h + 6), plusGrand = Double(b, h + 12);
    if ((type != 1 && type != 2) || motsEntete != kTailleEntete / 2 || (version != 0x100 && version != 0x300))
        return false;
    const std::size_t octets = b.size() - h;
    if (mots < kTailleEntete / 2 + kMotsMinEnregistrement || mots > octets / 2) return false;
    if (plusGrand < kMotsMinEnregistrement || plusGrand > mots - kTailleEntete / 2) return false;
    return EnregistrementsCoherents(b, h + kTailleEntete, h + 2 * std::size_t(mots), plusGrand,
                                    pixelsBitmaps);
}
