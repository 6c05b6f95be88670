/*
 * Resets the runner's paths, question numbers and help count; the question table, the student's
 * name and the counts stay untouched.
 */
#include "questionnaire/core/u_commun.h"

void Initialise_Commun(U_Commun& commun, int hauteurEcran)
{
    commun.HauteurEcran = static_cast<std::int16_t>(hauteurEcran);
    commun.Q.NomQuestionnaire.clear();
    commun.RepQuestionnaire.clear();
    commun.NomImage.clear();
    commun.NomImageAide.clear();
    commun.Q.NumQuestion = 0;
    commun.Q.NbQuestions = 0;
    commun.NbAides = 0;
}
