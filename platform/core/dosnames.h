#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The original's file-name rules on a POSIX file system. Names are bytes (UTF-8 on disk).
namespace dosnames {

// Paths from the file system (command line, dialogs, folder listings) split at '/' only: ':' and '\'
// are ordinary characters of a name here.
// Folder part up to and including the last '/'; empty when there is none.
std::string PathFolder(std::string_view path);
// The part after the last '/'; the whole value when there is none.
std::string PathFile(std::string_view path);

// A file name stored in a record may have been written on the original platform with a drive or
// folder ("C:\ZOV\SON.WAV", "A:DRAPEAU.BMP"): its name is what follows the last '\', ':' or '/'.
std::string StoredName(std::string_view name);

// Joins a folder and a bare name with '/' (no doubled '/'); an empty folder gives the bare name,
// i.e. the current folder.
std::string Join(std::string_view folder, std::string_view name);

// True when the name ends with `ending`, letter case ignored (".REP" ends "DUPONT1.rep").
bool EndsWithNoCase(std::string_view name, std::string_view ending);

// The ".ZOV" rule: unless its last four characters are ".ZOV" in any letter case, the name gets ".ZOV"
// appended (TEST -> TEST.ZOV, TEST.zov unchanged, TEST.TXT -> TEST.TXT.ZOV).
std::string AppendZovExtension(std::string_view name);

// DOS wildcard matching of a bare name, case ignored: '?' is at most one character of the name part
// or of the extension, '*' the rest of the part ("ABCDEF??.REP", "*.REP").
bool MatchesWildcard(std::string_view pattern, std::string_view name);

// Entries of a folder (files and folders, hidden ones too) whose names match the pattern,
// in the order the directory yields them. A missing or unreadable folder yields none.
std::vector<std::string> ListMatching(std::string_view folder, std::string_view pattern);

// Finds a stored name (e.g. "SON.WAV") in a folder without regard to letter case; the exact name
// wins when several entries differ only by case. Returns the full path of the entry found.
std::optional<std::string> FindNoCase(std::string_view folder, std::string_view name);

// Creates a new file exclusively (never replaces an existing one). Returns the open descriptor or -1.
int CreateExclusive(const std::string& path);

}  // namespace dosnames
