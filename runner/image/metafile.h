#pragma once

#include <cstddef>
#include <string_view>

// Whether a metafile's headers agree with its bytes: the placeable header (when there is one) with its
// checksum, the standard header's kind, version and size, every record up to the end one no larger
// than the largest record the header claims, which itself fits in the file, and the header and palette
// of every bitmap within its record. The player sizes its buffers from these fields, so a file that lies
// about them is refused before it is played. The bitmaps are bottom-up, as the original platform's
// were, and hold at most `pixelsBitmaps` pixels together.
bool MetafichierCoherent(std::string_view bytes, std::size_t pixelsBitmaps);
