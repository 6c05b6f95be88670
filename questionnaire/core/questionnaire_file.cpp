#include "questionnaire/core/questionnaire_file.h"

#include <unistd.h>

#include <cstring>

#include "platform/core/idialogs.h"
#include "platform/core/read_file.h"

ParsedRecords ParseQuestionnaire(std::span<const std::byte> bytes, TQuestions& table)
{
    std::size_t n = 0;
    if (bytes.empty()) return {ParseResult::Empty, n};
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (n == MaxQuestions || bytes.size() - pos < RecordSize) return {ParseResult::ReadError, n};
        std::memcpy(&table[n + 1], bytes.data() + pos, RecordSize);
        ++n;
        pos += RecordSize;
    }
    return {ParseResult::Ok, n};
}

void Message_Erreur(IDialogs& dialogs, const std::string& text) { dialogs.Erreur(text); }

bool Ouvre_Questionnaire(EtatQuestionnaire& etat, IDialogs& dialogs)
{
    // Read-only: the routines never write, and a questionnaire on a read-only disk must load. Only a
    // regular file opens, without waiting: a folder, a named pipe or a device under the name is refused.
    const int fd = read_file::OpenRegular(etat.NomQuestionnaire);
    if (fd >= 0) {
        etat.FichierQuestionnaire = fd;
        return true;
    }
    Message_Erreur(dialogs, "Erreur à l'ouverture du fichier");
    return false;
}

bool Ferme_Questionnaire(EtatQuestionnaire& etat, IDialogs& dialogs)
{
    const int fd = etat.FichierQuestionnaire;
    etat.FichierQuestionnaire = -1;
    // The descriptor is released even when close reports an error, so it is never closed twice.
    if (fd < 0 || ::close(fd) != 0) {
        Message_Erreur(dialogs, "Impossible de fermer le fichier...");
        return false;
    }
    return true;
}

bool Lit_Questionnaire(EtatQuestionnaire& etat, IDialogs& dialogs)
{
    if (!Ouvre_Questionnaire(etat, dialogs)) return false;
    // Callers own the table; one is made here only so that a forgotten allocation cannot crash.
    if (!etat.Questions) etat.Questions = std::make_unique<TQuestions>();
    etat.NbQuestions = 0;
    // One byte past twenty records is enough to refuse a 21st rather than cut the file to 20.
    const auto bytes = read_file::ReadToEnd(etat.FichierQuestionnaire, MaxQuestions * RecordSize + 1);
    const ParsedRecords parsed = bytes ? ParseQuestionnaire(std::as_bytes(std::span(*bytes)), *etat.Questions)
                                       : ParsedRecords{ParseResult::ReadError, 0};
    if (parsed.result == ParseResult::ReadError) {
        Message_Erreur(dialogs, "Erreur en lecture du fichier.");
        Ferme_Questionnaire(etat, dialogs);
        return false;
    }
    Ferme_Questionnaire(etat, dialogs);
    if (parsed.result == ParseResult::Empty) return false;
    etat.NbQuestions = static_cast<std::uint8_t>(parsed.count);
    etat.NumQuestion = 1;
    return true;
}
