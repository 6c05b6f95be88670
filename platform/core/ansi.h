#pragma once

#include <string>
#include <string_view>

// Code page 1252 <-> Unicode. The five bytes that code page 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so every byte round-trips.
namespace ansi {

char32_t ToUnicode(unsigned char byte);
// The code page 1252 byte for a code point; '?' when it has none.
unsigned char FromUnicode(char32_t cp);

std::string ToUtf8(std::string_view cp1252);
std::string FromUtf8(std::string_view utf8);

}  // namespace ansi
