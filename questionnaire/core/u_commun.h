#pragma once

#include "questionnaire/core/answer_file.h"
#include "questionnaire/core/questionnaire_file.h"

#include <cstdint>
#include <string>

// The quiz runner's shared state. One instance is owned by the program and handed to its forms.
struct U_Commun {
    EtatQuestionnaire Q;           // NomQuestionnaire, Questions, NbQuestions, NumQuestion, the file
    std::string RepQuestionnaire;  // folder of the questionnaire, without trailing separator
    std::string RepProgramme;      // folder of the program, with trailing separator
    std::string NomEleve;          // code page 1252
    std::string NomImage;
    std::string NomImageAide;
    std::string NomMedia;
    std::string TexteAide;  // code page 1252
    std::int16_t NbAides = 0;
    Comptes C;  // NbBonnes, NbMauvaises, NbOubliees
    double HeureDebut = 0;
    double HeureFin = 0;
    std::int16_t HauteurEcran = 0;
};

// Start-up of the module: the screen height comes from the caller (the platform knows the screen).
void Initialise_Commun(U_Commun& commun, int hauteurEcran);
