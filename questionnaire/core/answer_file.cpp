#include "questionnaire/core/answer_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/ansi.h"
#include "platform/core/dosnames.h"

void Compte_Reponses(bool juste, bool choisie, Comptes& comptes)
{
    if (juste && choisie)
        ++comptes.NbBonnes;
    else if (juste)
        ++comptes.NbOubliees;
    else if (choisie)
        ++comptes.NbMauvaises;
}

std::uint8_t Masque_Reponse(const TQuestion& question)
{
    std::uint8_t masque = 0;
    for (int k = 1; k <= 8; ++k)
        if (question.Props[k - 1].Texte.first() == Marque) masque |= static_cast<std::uint8_t>(1u << (k - 1));
    return masque;
}

std::string Corrige(const TQuestions& questions, std::size_t nbQuestions, Comptes& comptes)
{
    std::string masques;
    for (std::size_t j = 1; j <= nbQuestions && j <= MaxQuestions; ++j) {
        const TQuestion& q = questions[j];
        const std::uint8_t masque = Masque_Reponse(q);
        for (int k = 1; k <= 8; ++k) Compte_Reponses(q.Props[k - 1].Juste != 0, Choisie(masque, k), comptes);
        masques += static_cast<char>(masque);
    }
    return masques;
}

std::string FormatAnswerFile(const LignesReponses& lignes)
{
    std::string out;
    for (const std::string* line : {&lignes.Eleve, &lignes.Questionnaire, &lignes.Debut, &lignes.Fin,
                                    &lignes.Aides, &lignes.Reponses}) {
        out += *line;
        out += "\r\n";
    }
    return out;
}

namespace {

constexpr std::size_t MaxLigne = 255;

// One text line from pos: bytes up to CR (at most 255 kept), the CR and one LF after it consumed.
std::string LitLigne(std::string_view bytes, std::size_t& pos)
{
    const std::size_t start = std::min(pos, bytes.size());
    std::size_t end = bytes.find('\r', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string line(bytes.substr(start, std::min(end - start, MaxLigne)));
    pos = end;
    if (pos < bytes.size()) ++pos;  // CR
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    return line;
}

}  // namespace

LignesReponses ParseAnswerFile(std::string_view bytes, std::size_t nbQuestions)
{
    LignesReponses l;
    std::size_t pos = 0;
    l.Eleve = LitLigne(bytes, pos);
    l.Questionnaire = LitLigne(bytes, pos);
    l.Debut = LitLigne(bytes, pos);
    l.Fin = LitLigne(bytes, pos);
    l.Aides = LitLigne(bytes, pos);
    // A file cut short reads as "nothing chosen" for the questions it lacks.
    l.Reponses = std::string(bytes.substr(std::min(pos, bytes.size()), nbQuestions));
    l.Reponses.resize(nbQuestions, '\0');
    return l;
}

std::string PrefixeReponses(std::string_view nomEleve)
{
    std::string prefixe(nomEleve.substr(0, 6));
    // The name becomes part of a path: a separator must not lead the file out of its folder.
    for (char& c : prefixe)
        if (c == '/' || c == '\0') c = '_';
    return prefixe;
}

namespace {

// The 7th character alone before a dot, otherwise the 7th and 8th: a whole number 0..255 or nothing.
std::optional<int> NumeroDe(std::string_view entry)
{
    std::string_view texte = entry.size() > 7 && entry[7] == '.' ? entry.substr(6, 1) : entry.substr(6, 2);
    if (texte.empty()) return std::nullopt;
    int value = 0;
    for (char c : texte) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

namespace {

// One entry of the search, in directory order: a matching number may raise the highest; false when
// the entry ends the search.
bool Examine(std::string_view entry, std::string_view prefixe, const std::string& motif, int& highest)
{
    if (!dosnames::MatchesWildcard(motif, entry)) return true;
    if (entry.size() < 6 || entry.substr(0, 6) != prefixe) return true;
    const auto numero = NumeroDe(entry);
    if (!numero) return false;
    if (*numero > highest) highest = *numero;
    return true;
}

}  // namespace

int PlusHautNumero(const std::vector<std::string>& entries, std::string_view prefixe)
{
    const std::string motif = std::string(prefixe) + "??.REP";
    int highest = 0;
    for (const std::string& entry : entries)
        if (!Examine(entry, prefixe, motif, highest)) break;
    return highest;
}

int PlusHautNumeroDossier(const std::string& folder, std::string_view prefixe)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return 0;
    const std::string motif = std::string(prefixe) + "??.REP";
    // Entry names are UTF-8 on disk while the prefix is code page 1252, as the student's name is. Only a
    // name whose raw bytes end in ".REP" can match, and, unless the prefix holds a '?' (what a character
    // without a code page 1252 byte reads as), only one that begins with the prefix's UTF-8 bytes: the
    // others are passed over without being converted.
    const std::string debut = ansi::ToUtf8(prefixe);
    const bool parDebut = prefixe.find('?') == std::string_view::npos;
    int highest = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (!dosnames::EndsWithNoCase(name, ".REP")) continue;
        if (parDebut && !name.starts_with(debut)) continue;
        if (!Examine(ansi::FromUtf8(name), prefixe, motif, highest)) break;
    }
    ::closedir(dir);
    return highest;
}

namespace {

// How many bytes of data reached the file: all of them unless a write failed.
std::size_t WriteAll(int fd, std::string_view data)
{
    std::size_t ecrits = 0;
    while (ecrits < data.size()) {
        const ssize_t w = ::write(fd, data.data() + ecrits, data.size() - ecrits);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) break;
        ecrits += static_cast<std::size_t>(w);
    }
    return ecrits;
}

// Makes the new name itself durable; a folder that cannot be synced does not fail the write.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

EcritureReponses EcritFichierReponses(const std::string& folder, std::string_view prefixe,
                                      const std::string& contenu)
{
    EcritureReponses ecriture;
    const std::string sure = PrefixeReponses(prefixe);
    // Far more numbers than any folder can hold: the loop only ends on a free name or a real error.
    for (int numero = PlusHautNumeroDossier(folder, sure) + 1; numero < 1'000'000; ++numero) {
        const std::string nom = ansi::ToUtf8(sure + std::to_string(numero) + ".REP");
        const std::string path = dosnames::Join(folder, nom);
        const int fd = dosnames::CreateExclusive(path);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return ecriture;
        }
        // What was written before a failure stays on disk: an answer file is never deleted.
        ecriture.Ecrits = WriteAll(fd, contenu);
        const bool ok = ecriture.Ecrits == contenu.size() && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        if (!ok || !closed) return ecriture;
        SyncFolder(folder);
        ecriture.Chemin = path;
        return ecriture;
    }
    return ecriture;
}
