#pragma once

class IDialogs;
class IPrinter;
struct E_commun;

// Prints the correction of the answer file whose lines the state holds, against the loaded
// questionnaire, as one print job named after the student. Leaves the state's counts holding this
// report's counts. Every failure ends the job (if it had begun) and shows the plain box; none is
// passed on to the caller.
void Corrige_Imprime(E_commun& commun, IPrinter& printer, IDialogs& dialogs);
