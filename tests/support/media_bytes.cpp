/*
 * Builds small WAV and MIDI files in memory, headers first and then one steady note of the
 * requested length. The two formats differ in byte order: WAV numbers go low byte first through
 * Le32 and Le16, MIDI numbers high byte first through be32.
 */
#include "tests/support/media_bytes.h"

#include <cmath>
#include <cstdint>

namespace mediatest {

namespace {

void Le32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void Le16(std::string& s, std::uint16_t v)
{
    s += char(v & 0xFF);
    s += char(v >> 8);
}

}  // namespace

std::string WavBytes(int ms)
{
    const std::uint32_t rate = 8000;
    const std::uint32_t samples = rate * ms / 1000;
    const std::uint32_t data = samples * 2;
    std::string s = "RIFF";
    // 36 counts what follows this field before the samples: 4 for WAVE, 24 for the fmt chunk, 8
    // for the data header.
    Le32(s, 36 + data);
    s += "WAVEfmt ";
    Le32(s, 16);
    Le16(s, 1);  // PCM
    Le16(s, 1);  // mono
    Le32(s, rate);
    Le32(s, rate * 2);
    Le16(s, 2);
    Le16(s, 16);
    s += "data";
    Le32(s, data);
    for (std::uint32_t i = 0; i < samples; ++i)
        Le16(s, std::uint16_t(std::int16_t(8000 * std::sin(2 * M_PI * 440 * i / rate))));
    return s;
}

std::string MidiBytes(int ticks)
{
    auto be32 = [](std::string& s, std::uint32_t v) {
        for (int i = 3; i >= 0; --i) s += char((v >> (8 * i)) & 0xFF);
    };
    std::string track{'\x00', '\xC0', '\x00', '\x00', '\x90', '\x3C', '\x64'};  // piano, note on
    // The delay before the note off, as a variable-length number.
    std::string delay(1, char(ticks & 0x7F));
    // 480 ticks gives 0x83 0x60: the low seven bits go last, and earlier bytes carry the 0x80
    // continuation bit.
    for (int v = ticks >> 7; v > 0; v >>= 7) delay.insert(delay.begin(), char(0x80 | (v & 0x7F)));
    track += delay + std::string{'\x80', '\x3C', '\x00', '\x00', '\xFF', '\x2F', '\x00'};
    std::string s = "MThd";
    be32(s, 6);
    s += std::string{'\x00', '\x00', '\x00', '\x01', '\x01', '\xE0'};  // format 0, one track, 480 ticks
    s += "MTrk";
    be32(s, std::uint32_t(track.size()));
    return s + track;
}

}  // namespace mediatest
