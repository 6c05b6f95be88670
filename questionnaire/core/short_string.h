#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A length-prefixed text of fixed capacity N, N + 1 bytes, as stored in the questionnaire file.
// The bytes are code page 1252; a longer value is cut to the capacity when it is stored.
template <std::size_t N>
struct ShortString {
    static_assert(N <= 255);
    std::uint8_t len = 0;
    std::array<char, N> chars{};

    static constexpr std::size_t capacity = N;

    // The length byte of a record read from disk may exceed N; reading never goes past the buffer.
    std::size_t size() const { return std::min<std::size_t>(len, N); }
    bool valid() const { return len <= N; }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {chars.data(), size()}; }
    std::string str() const { return std::string(view()); }
    char first() const { return empty() ? '\0' : chars[0]; }

    void assign(std::string_view s)
    {
        len = static_cast<std::uint8_t>(std::min(s.size(), N));
        std::copy_n(s.data(), len, chars.data());
    }
    ShortString& operator=(std::string_view s)
    {
        assign(s);
        return *this;
    }
    bool operator==(std::string_view s) const { return view() == s; }
};
