/*
 * Splits, joins and matches file names as plain bytes, then applies those rules to real folders.
 * ListMatching filters entries through MatchesWildcard, while FindNoCase compares whole names.
 * Folder reads report errors through an error code, so failure shows as a shorter or empty result.
 */
#include "platform/core/dosnames.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <system_error>

namespace dosnames {
namespace {

// Separators is a set of characters, not a sequence: "A:DRAPEAU.BMP" with all three gives 2.
// Without a match, 0 leaves the folder empty and the file name whole.
std::size_t AfterLast(std::string_view path, std::string_view separators)
{
    const auto i = path.find_last_of(separators);
    return i == std::string_view::npos ? 0 : i + 1;
}

std::size_t AfterLastSlash(std::string_view path) { return AfterLast(path, "/"); }

// The cast matters because toupper is undefined for negative char values, which bytes above 0x7F
// can be.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

// Name part and extension of a bare name, split at its last dot.
std::pair<std::string_view, std::string_view> SplitName(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// One part under DOS rules: '?' takes one character or, past the end of the part, none;
// '*' takes the rest of the part.
bool MatchesPart(std::string_view pattern, std::string_view part)
{
    std::size_t i = 0;
    for (char p : pattern) {
        // Pattern characters after a '*' are not looked at.
        if (p == '*') return true;
        if (p == '?') {
            if (i < part.size()) ++i;
            continue;
        }
        if (i >= part.size() || Upper(p) != Upper(part[i])) return false;
        ++i;
    }
    return i == part.size();
}

// An empty path cannot be opened as a folder, so "." stands for the current one, in line with
// Join.
std::filesystem::path FolderPath(std::string_view folder)
{
    return folder.empty() ? std::filesystem::path(".") : std::filesystem::path(std::string(folder));
}

}  // namespace

std::string PathFolder(std::string_view path) { return std::string(path.substr(0, AfterLastSlash(path))); }

std::string PathFile(std::string_view path) { return std::string(path.substr(AfterLastSlash(path))); }

std::string StoredName(std::string_view name) { return std::string(name.substr(AfterLast(name, "/\\:"))); }

std::string Join(std::string_view folder, std::string_view name)
{
    // An empty folder is the current folder: the bare name stays relative.
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

bool EndsWithNoCase(std::string_view name, std::string_view ending)
{
    return name.size() >= ending.size() && EqualNoCase(name.substr(name.size() - ending.size()), ending);
}

std::string AppendZovExtension(std::string_view name)
{
    std::string out(name);
    if (!EndsWithNoCase(name, ".ZOV")) out += ".ZOV";
    return out;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name)
{
    // The halves match separately, so "*" alone has an empty extension and accepts "README" but
    // not "A.REP"; that takes "*.*".
    const auto [patName, patExt] = SplitName(pattern);
    const auto [nameName, nameExt] = SplitName(name);
    return MatchesPart(patName, nameName) && MatchesPart(patExt, nameExt);
}

std::vector<std::string> ListMatching(std::string_view folder, std::string_view pattern)
{
    std::vector<std::string> found;
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderPath(folder), ec);
    // A listing that fails part way keeps the names found so far.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (MatchesWildcard(pattern, name)) found.push_back(std::move(name));
    }
    return found;
}

std::optional<std::string> FindNoCase(std::string_view folder, std::string_view name)
{
    if (name.empty()) return std::nullopt;
    const std::string exact = Join(folder, name);
    std::error_code ec;
    // An error here counts as not found and the scan still runs, since opening the folder sets ec
    // afresh.
    if (std::filesystem::exists(exact, ec)) return exact;
    std::filesystem::directory_iterator it(FolderPath(folder), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // Returns the spelling on disk, not the one asked for. Among several entries differing
        // only by case, the first one listed wins.
        if (EqualNoCase(entry, name)) return Join(folder, entry);
    }
    return std::nullopt;
}

int CreateExclusive(const std::string& path)
{
    // O_EXCL makes the existence test and the creation one step, so two programs cannot both
    // create the file. The caller owns the descriptor and must close it; programs started through
    // exec do not inherit it.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

}  // namespace dosnames
