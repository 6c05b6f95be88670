#pragma once

#include <string_view>

#include <cstddef>

// Whether a metafile's headers agree with its bytes: the placeable header (when there is one) with its
// checksum, the standard header's kind, version and size, every record up to the end one no larger
// than the largest record the header claims, which itself fits in the file, and the header and palette
// of every bitmap within its record. The player sizes its buffers from these fields, so a file that lies
// about them is refused before it is played. The bitmaps together hold at most `pixelsBitmaps` pixels.
bool MetafichierCoherent(std::string_view bytes, std::size_t pixelsBitmaps);
