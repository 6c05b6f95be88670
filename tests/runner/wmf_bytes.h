#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Metafiles built field by field: a placeable header with its checksum, the standard header with sizes
// that agree with the records, and records made of a function and its parameter words.
namespace wmftest {

// Offsets of the fields that tests make lie.
constexpr std::size_t kSommeAldus = 20;
constexpr std::size_t kTailleMots = 22 + 6;
constexpr std::size_t kPlusGrand = 22 + 12;
constexpr std::size_t kPremierEnregistrement = 22 + 18;

inline void Mot(std::string& s, std::uint16_t v)
{
    s += char(v & 0xFF);
    s += char(v >> 8);
}
inline void Double(std::string& s, std::uint32_t v)
{
    Mot(s, std::uint16_t(v));
    Mot(s, std::uint16_t(v >> 16));
}
inline void Ecrit(std::string& s, std::size_t at, std::uint32_t v, int octets)
{
    for (int i = 0; i < octets; ++i) s[at + i] = char((v >> (8 * i)) & 0xFF);
}

inline std::string Enregistrement(std::uint16_t fonction, std::initializer_list<std::uint16_t> parametres)
{
    std::string r;
    Double(r, std::uint32_t(3 + parametres.size()));
    Mot(r, fonction);
    for (std::uint16_t p : parametres) Mot(r, p);
    return r;
}

// A red rectangle over the whole picture: brush, selection, rectangle.
inline std::vector<std::string> RectangleRouge(std::uint16_t largeur, std::uint16_t hauteur)
{
    return {Enregistrement(0x02FC, {0, 0x00FF, 0, 0}), Enregistrement(0x012D, {0}),
            Enregistrement(0x041B, {hauteur, largeur, 0, 0})};
}

// A 24-bit bitmap as metafile records carry it: its info header, a palette of `couleurs` entries
// claimed but not given, grey pixels.
inline std::string Dib(std::int32_t largeur, std::int32_t hauteur, std::uint32_t couleurs = 0)
{
    std::string s;
    const std::uint32_t ligne = (3 * std::uint32_t(largeur) + 3) & ~3u;
    Double(s, 40), Double(s, std::uint32_t(largeur)), Double(s, std::uint32_t(hauteur));
    Mot(s, 1), Mot(s, 24), Double(s, 0), Double(s, ligne * std::uint32_t(hauteur)), Double(s, 2835),
        Double(s, 2835), Double(s, couleurs), Double(s, 0);
    // Bitmaps that claim more than any picture may hold come without their pixels.
    if (largeur > 0 && hauteur > 0 && std::int64_t(largeur) * hauteur <= (1 << 23))
        s.append(std::size_t(ligne) * std::size_t(hauteur), '\x80');
    return s;
}

// A record with bytes after its parameters, its size counting them.
inline std::string Suivi(std::string r, const std::string& octets)
{
    r += octets;
    if (r.size() % 2) r += '\0';
    Ecrit(r, 0, std::uint32_t(r.size() / 2), 4);
    return r;
}

// The bitmap stretched over `largeur` x `hauteur` units from the top-left corner.
inline std::string StretchDib(std::uint16_t largeur, std::uint16_t hauteur, const std::string& dib)
{
    return Suivi(Enregistrement(0x0F43, {0x0020, 0x00CC, 0, 1, 1, 0, 0, hauteur, largeur, 0, 0}), dib);
}

// `largeur` x `hauteur` logical units at `pouce` units per inch; the end record is added.
inline std::string Metafichier(std::uint16_t largeur, std::uint16_t hauteur, std::uint16_t pouce,
                               std::vector<std::string> enregistrements)
{
    enregistrements.push_back(Enregistrement(0, {}));
    std::string p;
    Double(p, 0x9AC6CDD7);
    for (std::uint16_t v : {std::uint16_t(0), std::uint16_t(0), std::uint16_t(0), largeur, hauteur, pouce})
        Mot(p, v);
    Double(p, 0);
    std::uint16_t somme = 0;
    for (std::size_t i = 0; i < p.size(); i += 2)
        somme ^= std::uint16_t(std::uint8_t(p[i]) | std::uint8_t(p[i + 1]) << 8);
    Mot(p, somme);
    std::string corps;
    std::size_t plusGrand = 0;
    std::uint16_t objets = 0;  // pens, brushes and fonts (0x02Fx), pattern brushes (0x0142)
    for (const std::string& r : enregistrements) {
        corps += r;
        plusGrand = std::max(plusGrand, r.size() / 2);
        const std::uint16_t fonction = std::uint16_t(std::uint8_t(r[4]) | std::uint8_t(r[5]) << 8);
        objets += (fonction & 0xFFF0) == 0x02F0 || fonction == 0x0142;
    }
    std::string h;
    Mot(h, 1), Mot(h, 9), Mot(h, 0x300), Double(h, std::uint32_t(9 + corps.size() / 2)), Mot(h, objets),
        Double(h, std::uint32_t(plusGrand)), Mot(h, 0);
    return p + h + corps;
}

// A 1-bit BMP of `largeur` x `hauteur` pixels whose header alone is given: the pixels are missing.
inline std::string EnteteBmp(std::int32_t largeur, std::int32_t hauteur)
{
    std::string s = "BM";
    Double(s, 62), Double(s, 0), Double(s, 62);
    Double(s, 40), Double(s, std::uint32_t(largeur)), Double(s, std::uint32_t(hauteur));
    Mot(s, 1), Mot(s, 1), Double(s, 0), Double(s, 0), Double(s, 2835), Double(s, 2835), Double(s, 2),
        Double(s, 0);
    Double(s, 0), Double(s, 0x00FFFFFF);
    return s;
}

// A 130-byte metafile whose header claims a largest record of nearly 4 GB.
inline constexpr unsigned char kMetafichierMenteur[] = {
    0xd7, 0xcd, 0xc6, 0x9a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x32, 0x00, 0xa0, 0x05, 0x00,
    0x00, 0x00, 0x00, 0xe7, 0x52, 0x01, 0x00, 0x09, 0x00, 0x00, 0x03, 0x30, 0x00, 0x00, 0x00, 0x01, 0x00,
    0x0a, 0x75, 0x75, 0x75, 0x75, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x04, 0x07, 0x00, 0x00, 0x00, 0xfc, 0x02, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00,
    0x00, 0x00, 0x2d, 0x01, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x1b, 0x04, 0x32, 0x00, 0x64, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x0a, 0x00, 0x01, 0x00, 0x21, 0x07, 0x00, 0x00, 0x00, 0x1b, 0x04, 0x32, 0x00, 0x64,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x01, 0x00, 0x21, 0x05, 0x04, 0x00, 0x41, 0x42, 0x43, 0x44,
    0x0a, 0x00, 0x0a, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

inline std::string MetafichierMenteur()
{
    return std::string(reinterpret_cast<const char*>(kMetafichierMenteur), sizeof kMetafichierMenteur);
}

}  // namespace wmftest
