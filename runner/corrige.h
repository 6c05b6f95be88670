#pragma once

#include <optional>
#include <string>

struct U_Commun;
class IDialogs;

// The body of Corrige_Réponses without the results window: counts every proposal of every question
// into commun.C and writes a new answer file beside the questionnaire. A failure is reported in the
// plain box and leaves the counts at zero. Returns the path written, or nothing.
std::optional<std::string> Corrige(U_Commun& commun, IDialogs& dialogs);
