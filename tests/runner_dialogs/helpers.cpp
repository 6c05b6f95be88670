/*
 * Builds a short WAV sound in memory and writes byte strings to disk, throwing when a write is
 * incomplete. The byte helpers put every number low byte first, as the RIFF format wants.
 */
#include "helpers.h"

#include <QFile>
#include <cmath>
#include <cstdint>

namespace rdtest {

namespace {

void Le32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += char((v >> (8 * i)) & 0xFF);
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
    // At 8000 samples a second, 400 ms gives 3200 samples of two bytes, so 6400 data bytes and a
    // RIFF size of 36 + 6400 = 6436.
    const std::uint32_t samples = rate * ms / 1000;
    const std::uint32_t data = samples * 2;
    std::string s = "RIFF";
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

void EcritFichier(const QString& path, const std::string& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace rdtest
