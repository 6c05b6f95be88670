#include "review/corrige_imprime.h"

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/ansi.h"
#include "platform/core/idialogs.h"
#include "platform/printing/printer.h"
#include "questionnaire/core/note.h"
#include "review/e_commun.h"

namespace {

constexpr std::size_t kLongueurLigne = 255;

// Literals are written in UTF-8 here; report lines are composed in code page 1252, like the texts of
// the records and of the answer file, so that the cut at 255 characters counts characters.
std::string A(std::string_view utf8) { return ansi::FromUtf8(utf8); }

class Rapport {
public:
    explicit Rapport(IPrinter& printer) : printer_(printer) {}

    // Imprime_Ligne: one text line at the current position, then down; a new page near the bottom.
    void Imprime_Ligne(std::string ligne)
    {
        if (ligne.size() > kLongueurLigne) ligne.resize(kLongueurLigne);
        printer_.TextOut(PosX, PosY, ansi::ToUtf8(ligne));
        PosY += 50;
        if (PosY >= printer_.PageHeight() - 300) {
            PosY = 100;
            printer_.NewPage();
        }
    }

    void Regle() { printer_.Line(PosX, PosY, printer_.PageWidth() - PosX, PosY); }

    const std::int16_t PosX = 70;
    std::int16_t PosY = 100;

private:
    IPrinter& printer_;
};

void Entete(Rapport& r, IPrinter& printer, const E_commun& c)
{
    printer.SetFontName("Arial");
    printer.SetFontSize(14);
    printer.Rectangle(r.PosX - 10, r.PosY - 15, printer.PageWidth() - r.PosX - 10, r.PosY + 320);
    r.Imprime_Ligne(A("Questionnaire : ") + c.Ligne_Questionnaire);
    r.PosY += 50;
    r.Imprime_Ligne(A("Elève : ") + c.Ligne_Eleve);
    r.PosY += 50;
    r.Imprime_Ligne(A("Début du Z.O.V. : ") + c.Ligne_Debut + A("        Fin du Z.O.V. : ") + c.Ligne_Fin);
    r.PosY += 100;
    printer.SetFontSize(10);
}

void Questions(Rapport& r, E_commun& c)
{
    c.C = Comptes{};
    for (std::size_t q = 1; q <= c.Q.NbQuestions; ++q) {
        const TQuestion& question = (*c.Q.Questions)[q];
        r.Imprime_Ligne(A("- Question ") + std::to_string(q) + A(" -"));
        r.Imprime_Ligne(question.Texte.str());
        r.Imprime_Ligne(A("- Réponse(s) proposée(s) -"));
        const std::uint8_t masque = Masque_Lu(c.Ligne_Reponses, q);
        for (int k = 1; k <= 8; ++k) {
            const TProposition& p = question.Props[k - 1];
            const bool juste = p.Juste != 0;
            const bool choisie = Choisie(masque, k);
            Compte_Reponses(juste, choisie, c.C);
            if (choisie) r.Imprime_Ligne(A(juste ? "Bon     : " : "Mauvais : ") + p.Texte.str());
        }
        r.PosY += 25;
        r.Regle();
        r.PosY += 25;
    }
    r.PosY += 10;
    r.Regle();
    r.PosY += 50;
}

void Totaux(Rapport& r, const E_commun& c)
{
    const double note = Note_Proposee(c);
    r.Imprime_Ligne(A("Nombre de bonne(s) réponse(s) : ") + std::to_string(c.C.NbBonnes));
    r.Imprime_Ligne(A("Nombre de mauvaise(s) réponse(s) : ") + std::to_string(c.C.NbMauvaises));
    r.Imprime_Ligne(A("Nombre d'oubli(s) : ") + std::to_string(c.C.NbOubliees));
    r.Imprime_Ligne(A("Nombre d'appels à l'aide : ") + c.Ligne_Aides);
    r.Imprime_Ligne(A("Note proposée : ") + Texte_Note(note));
}

}  // namespace

void Corrige_Imprime(E_commun& commun, IPrinter& printer, IDialogs& dialogs)
{
    // The printer reports each failure of the job or of the drawing as a PrinterError, and composing
    // the lines can run out of memory: either stops the report where it happens.
    try {
        Rapport r(printer);
        printer.SetTitle(ansi::ToUtf8(commun.Ligne_Eleve));
        printer.BeginDoc();
        try {
            Entete(r, printer, commun);
            Questions(r, commun);
            Totaux(r, commun);
        } catch (const std::exception&) {
            // The pages drawn so far still go out; the first failure is the one reported below.
            try {
                printer.EndDoc();
            } catch (const PrinterError&) {
            }
            throw;
        }
        printer.EndDoc();
    } catch (const std::exception&) {
        dialogs.Message("Erreur dans la procédure \"Corrige_Imprime\"");
    }
}
