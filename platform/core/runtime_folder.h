#pragma once

#include <optional>
#include <string>

namespace runtime_folder {

// The user's private folder for instance locks and class-window sockets, as an absolute path: the first
// of $XDG_RUNTIME_DIR, <temporary folder>/zov-<uid> and <cache folder>/zov-runtime that is a real folder
// owned by the user with no access for group or others (the last two are created when missing). Nothing
// when none is: a folder that someone else made or opened is never used, since it would let them take
// over the locks and sockets.
std::optional<std::string> RuntimeFolder();

// True when `path` is an absolute path naming a folder (not a link) owned by this user, closed to others.
bool IsPrivateFolder(const std::string& path);

}  // namespace runtime_folder
