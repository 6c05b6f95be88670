#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The proposed mark out of 20, never below 0.
double Calcule_Note(std::int16_t nbBonnes, std::int16_t nbMauvaises, std::int16_t nbOubliees,
                    std::uint8_t nbQuestions, int nbAides);

// The mark with two decimals, right-aligned in five characters (" 0.00" .. "20.00").
std::string Texte_Note(double note);

// The help count of an answer file's line 5; a line that is not a decimal number counts as 0.
int Aides_Depuis_Ligne(std::string_view ligne);
