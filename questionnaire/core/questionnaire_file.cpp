#include "questionnaire/core/questionnaire_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/idialogs.h"

ParseResult ParseQuestionnaire(std::span<const std::byte> bytes, TQuestions& table, std::size_t& n)
{
    n = 0;
    if (bytes.empty()) return ParseResult::Empty;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (n == MaxQuestions || bytes.size() - pos < RecordSize) return ParseResult::ReadError;
        std::memcpy(&table[n + 1], bytes.data() + pos, RecordSize);
        ++n;
        pos += RecordSize;
    }
    return ParseResult::Ok;
}

void Message_Erreur(IDialogs& dialogs, const std::string& text) { dialogs.Erreur(text); }

bool Ouvre_Questionnaire(EtatQuestionnaire& etat, IDialogs& dialogs)
{
    // Read-only: the routines never write, and a questionnaire on a read-only disk must load.
    const int fd = ::open(etat.NomQuestionnaire.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))) {
        ::close(fd);
    } else if (fd >= 0) {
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

namespace {

enum class ReadStatus { Whole, End, Failure };

// Reads exactly size bytes; End when the file ends before the first byte, Failure on a short read.
ReadStatus ReadExactly(int fd, void* buffer, std::size_t size)
{
    auto* out = static_cast<char*>(buffer);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t r = ::read(fd, out + got, size - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return ReadStatus::Failure;
        if (r == 0) return got == 0 ? ReadStatus::End : ReadStatus::Failure;
        got += static_cast<std::size_t>(r);
    }
    return ReadStatus::Whole;
}

// Reads the records into the table, one at a time; the count read so far is kept in n.
bool ReadRecords(int fd, TQuestions& table, std::size_t& n)
{
    for (;;) {
        if (n == MaxQuestions) {
            char extra;
            // A 21st record refuses the whole file rather than cutting it to 20.
            return ReadExactly(fd, &extra, 1) == ReadStatus::End;
        }
        switch (ReadExactly(fd, &table[n + 1], RecordSize)) {
            case ReadStatus::Whole:
                ++n;
                break;
            case ReadStatus::End:
                return true;
            case ReadStatus::Failure:
                return false;
        }
    }
}

}  // namespace

bool Lit_Questionnaire(EtatQuestionnaire& etat, IDialogs& dialogs)
{
    if (!Ouvre_Questionnaire(etat, dialogs)) return false;
    // Callers own the table; one is made here only so that a forgotten allocation cannot crash.
    if (!etat.Questions) etat.Questions = std::make_unique<TQuestions>();
    etat.NbQuestions = 0;
    std::size_t n = 0;
    if (!ReadRecords(etat.FichierQuestionnaire, *etat.Questions, n)) {
        Message_Erreur(dialogs, "Erreur en lecture du fichier.");
        Ferme_Questionnaire(etat, dialogs);
        return false;
    }
    Ferme_Questionnaire(etat, dialogs);
    if (n == 0) return false;
    etat.NbQuestions = static_cast<std::uint8_t>(n);
    etat.NumQuestion = 1;
    return true;
}
