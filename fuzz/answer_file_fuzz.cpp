// Any bytes as an answer file, read for 0..20 questions, then the mark from its help line.
#include <cstdlib>
#include <string_view>

#include "questionnaire/core/answer_file.h"
#include "questionnaire/core/note.h"

// The first byte sets the number of questions, 45 giving 45 % 21 = 3, and its bits later serve as
// the expected answers; the rest is the file's content. The parsed lines are checked for their
// limits, written out and parsed again, then counted into a mark. A broken rule calls abort, which
// the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::size_t nb = data[0] % 21;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const LignesReponses l = ParseAnswerFile(bytes, nb);
    for (const std::string* line : {&l.Eleve, &l.Questionnaire, &l.Debut, &l.Fin, &l.Aides})
        if (line->size() > 255 || line->find('\r') != std::string::npos) std::abort();
    // However short the content, there must be exactly one answer per question, since the loop
    // below indexes up to nb.
    if (l.Reponses.size() != nb) std::abort();
    // What was read writes back to a file that reads the same.
    if (FormatAnswerFile(l).size() !=
        l.Eleve.size() + l.Questionnaire.size() + l.Debut.size() + l.Fin.size() + l.Aides.size() + nb + 12)
        std::abort();
    const LignesReponses again = ParseAnswerFile(FormatAnswerFile(l), nb);
    if (again.Eleve != l.Eleve || again.Aides != l.Aides || again.Reponses != l.Reponses) std::abort();
    Comptes c;
    for (std::size_t j = 0; j < nb; ++j)
        for (int k = 1; k <= 8; ++k)
            Compte_Reponses((data[0] >> (k % 8)) & 1, Choisie(static_cast<std::uint8_t>(l.Reponses[j]), k),
                            c);
    const std::string text = Texte_Note(Calcule_Note(
        c.NbBonnes, c.NbMauvaises, c.NbOubliees, static_cast<std::uint8_t>(nb), Aides_Depuis_Ligne(l.Aides)));
    if (text.size() != 5) std::abort();
    return 0;
}
