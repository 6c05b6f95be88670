/*
 * Opens a path, checks the open descriptor, then gathers the bytes block by block into a string.
 * ReadRegular owns the descriptor between the two steps; ReadToEnd leaves the one it is given
 * open.
 */
#include "platform/core/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace read_file {

int OpenRegular(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    // Testing the descriptor rather than the path ties the check to the very file that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadToEnd(int fd, std::size_t limit)
{
    std::string bytes;
    char buf[8192];
    while (bytes.size() < limit) {
        // With limit 10000, a full first read of 8192 bytes leaves 1808 to ask for.
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    return bytes;
}

std::optional<std::string> ReadRegular(const std::string& path, std::size_t limit)
{
    const int fd = OpenRegular(path);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes = ReadToEnd(fd, limit);
    if (::close(fd) != 0) bytes.reset();
    return bytes;
}

}  // namespace read_file
