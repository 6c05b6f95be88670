/*
 * Tries candidate folders in order and returns the first that passes IsPrivateFolder. The folder
 * named by the environment is only checked, while OwnFolder makes a fallback before checking it.
 * Env gives an unset variable and an empty one the same empty result.
 */
#include "platform/core/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace runtime_folder {
namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string TempFolder()
{
    const std::string tmp = Env("TMPDIR");
    return tmp.empty() ? "/tmp" : tmp;
}

std::string CacheFolder()
{
    const std::string cache = Env("XDG_CACHE_HOME");
    if (!cache.empty() && cache.front() == '/') return cache;
    const std::string home = Env("HOME");
    return home.empty() ? "" : home + "/.cache";
}

// A folder of our own, made if missing (its parent only when it is the cache folder) and then checked:
// whoever made it first decides what it is.
std::optional<std::string> OwnFolder(const std::string& parent, const std::string& name, bool makeParent)
{
    if (parent.empty() || parent.front() != '/') return std::nullopt;
    if (makeParent) ::mkdir(parent.c_str(), 0700);
    // The result is ignored because an existing folder also makes mkdir fail; the check below
    // decides in both cases.
    std::string folder = parent + "/" + name;
    ::mkdir(folder.c_str(), 0700);
    if (!IsPrivateFolder(folder)) return std::nullopt;
    return folder;
}

}  // namespace

bool IsPrivateFolder(const std::string& path)
{
    struct stat st {};
    // lstat does not follow a link, so a link to a good folder fails S_ISDIR. Mode 0700 passes;
    // 0750 leaves 050 under the mask and fails.
    return !path.empty() && path.front() == '/' && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::optional<std::string> RuntimeFolder()
{
    const std::string xdg = Env("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(xdg)) return xdg;
    const std::string uid = std::to_string(::geteuid());
    if (auto folder = OwnFolder(TempFolder(), "zov-" + uid, false)) return folder;
    return OwnFolder(CacheFolder(), "zov-runtime", true);
}

}  // namespace runtime_folder
