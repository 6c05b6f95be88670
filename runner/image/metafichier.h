#pragma once

#include <string_view>

// Whether a metafile's headers agree with its bytes: the placeable header (when there is one) with its
// checksum, the standard header's kind, version and size, and every record up to the end one no larger
// than the largest record the header claims, which itself fits in the file. The player sizes its
// buffers from these fields, so a file that lies about them is refused before it is played.
bool MetafichierCoherent(std::string_view bytes);
