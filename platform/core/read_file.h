#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

// Reading files from outside as bytes.
namespace read_file {

// Opens a path for reading only if it is a regular file; -1 otherwise. The open does not block, so
// that a FIFO or a device under a file's name is refused rather than waited on.
int OpenRegular(const std::string& path);

// Reads from fd until the end of the file or until `limit` bytes; nothing when a read fails.
std::optional<std::string> ReadToEnd(int fd, std::size_t limit = std::numeric_limits<std::size_t>::max());

// OpenRegular and ReadToEnd together, the file closed again; nothing when the path is not a regular file
// or reading or closing it fails.
std::optional<std::string> ReadRegular(const std::string& path,
                                       std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace read_file
