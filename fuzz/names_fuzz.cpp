// Names and texts from outside: wildcards, the answer-file number search, code page 1252, the mark text.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/core/ansi.h"
#include "platform/core/dosnames.h"
#include "questionnaire/core/answer_file.h"
#include "questionnaire/core/note.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    // Every byte string survives the trip through Unicode; any UTF-8 gives one byte per code point or less.
    if (ansi::FromUtf8(ansi::ToUtf8(in)) != in || ansi::FromUtf8(in).size() > in.size()) std::abort();

    // First line: a pattern; the others: directory entries.
    std::vector<std::string> entries;
    std::size_t start = in.find('\n');
    const std::string_view pattern = in.substr(0, start);
    while (start != std::string_view::npos) {
        const std::size_t next = in.find('\n', start + 1);
        entries.emplace_back(in.substr(start + 1, next == std::string_view::npos ? next : next - start - 1));
        start = next;
    }
    for (const auto& e : entries) {
        dosnames::MatchesWildcard(pattern, e);
        if (dosnames::PathFolder(e) + dosnames::PathFile(e) != e) std::abort();
    }
    const std::string prefix = PrefixeReponses(pattern);
    const int highest = PlusHautNumero(entries, prefix);
    if (highest < 0 || highest > 99 || prefix.find('/') != std::string::npos) std::abort();
    Aides_Depuis_Ligne(in);

    if (size >= sizeof(double)) {
        double v;
        std::memcpy(&v, data, sizeof v);
        if (std::isfinite(v) && v >= 0 && v <= 20 && Texte_Note(v).size() != 5) std::abort();
    }
    return 0;
}
