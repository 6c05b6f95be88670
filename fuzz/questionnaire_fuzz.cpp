// Any bytes as a questionnaire file: parsing, then what the correction reads of the records.
#include <cstdlib>

#include "questionnaire/core/answer_file.h"
#include "questionnaire/core/questionnaire_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The table outlives each call, so records past n may still hold an earlier input's data; the
    // loop below reads only 1 to n.
    static TQuestions table;
    const auto [result, n] =
        ParseQuestionnaire(std::as_bytes(std::span(reinterpret_cast<const char*>(data), size)), table);
    // A successful parse must account for the whole input; other results only have to keep n
    // within the table.
    if (n > MaxQuestions || (result == ParseResult::Ok && n * RecordSize != size)) std::abort();
    Comptes c;
    const std::string masks = Corrige(table, n, c);
    std::size_t length = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        const TQuestion& q = table[j];
        length += q.Texte.view().size() + q.Aide.view().size() + q.Media.view().size() +
                  q.ImageQst.view().size() + q.ImageAide.view().size() + q.PoliceQst.Name.view().size();
        for (const auto& p : q.Props) length += p.Texte.view().size();
    }
    // One mask per record and at most 8 counted answers each, so 2 records allow 16.
    if (masks.size() != n || c.NbBonnes + c.NbMauvaises + c.NbOubliees > static_cast<int>(8 * n) ||
        length > n * 1380)
        std::abort();
    return 0;
}
