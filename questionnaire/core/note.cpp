#include "questionnaire/core/note.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The mark is computed as the original did: products and differences in 80-bit extended precision,
// each stored result rounded to a 40-bit significand, halves away from zero.
using Etendu = long double;

Etendu Stocke(Etendu x)
{
    if (x == 0 || !std::isfinite(x)) return x;
    int exp = 0;
    const Etendu m = std::frexp(x, &exp);  // 0.5 <= |m| < 1
    return std::ldexp(std::round(std::ldexp(m, 40)), exp - 40);
}

// Adds one to the decimal number held in digits (no sign, no point), carrying to the left.
void Incremente(std::string& digits)
{
    for (std::size_t i = digits.size(); i > 0; --i) {
        if (digits[i - 1] != '9') {
            ++digits[i - 1];
            return;
        }
        digits[i - 1] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

double Calcule_Note(std::int16_t nbBonnes, std::int16_t nbMauvaises, std::int16_t nbOubliees,
                    std::uint8_t nbQuestions, int nbAides)
{
    if (nbQuestions == 0) return 0;
    const Etendu vingt = 20.0f, demi = 0.5f, zero = 0.0f;
    const Etendu coefficient = nbQuestions == 20 ? Etendu(1) : Stocke(vingt / nbQuestions);
    Etendu note = zero;
    if (nbBonnes != 0) note = Stocke((vingt - coefficient * nbMauvaises) - (coefficient * demi) * nbOubliees);
    note = Stocke(note - demi * nbAides);
    if (note < zero) note = zero;
    return static_cast<double>(note);
}

std::string Texte_Note(double note)
{
    if (!(note > 0) || !std::isfinite(note)) note = 0;
    // 18 significant digits first, then the cut at two decimals works on those digits: an exact half
    // such as 18.125 goes up, a value held just below its half (1.005 is 1.00499...) goes down.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", static_cast<long double>(note));
    std::string mantissa;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    // Decimal digits of the value as an integer part and a fraction.
    std::string entier, fraction;
    if (exponent >= 0) {
        mantissa.resize(std::max<std::size_t>(mantissa.size(), exponent + 1), '0');
        entier = mantissa.substr(0, exponent + 1);
        fraction = mantissa.substr(exponent + 1);
    } else {
        entier = "0";
        fraction = std::string(-exponent - 1, '0') + mantissa;
    }
    fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');
    std::string chiffres = entier + fraction.substr(0, 2);
    if (fraction[2] >= '5') Incremente(chiffres);
    while (chiffres.size() > 3 && chiffres[0] == '0') chiffres.erase(0, 1);
    std::string texte = chiffres.substr(0, chiffres.size() - 2) + "." + chiffres.substr(chiffres.size() - 2);
    if (texte.size() < 5) texte.insert(0, 5 - texte.size(), ' ');
    return texte;
}

int Aides_Depuis_Ligne(std::string_view ligne)
{
    if (ligne.empty()) return 0;
    long value = 0;
    for (char c : ligne) {
        if (c < '0' || c > '9') return 0;
        // A count this high already brings any mark to 0.
        value = std::min(value * 10 + (c - '0'), 1'000'000L);
    }
    return static_cast<int>(value);
}
