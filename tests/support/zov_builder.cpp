/*
 * Lays questions out as fixed-size binary records and answers as text lines, then saves either to
 * disk. RecordBytes places each field of a question through RecordWriter; ZovBytes joins such
 * records and WriteZov saves them. ToRecord copies the same bytes into the in-memory struct, so a
 * struct whose layout differs from the file shows up as wrong field values. Both savers end in
 * WriteBytes, which throws when the file can't be written.
 */
#include "tests/support/zov_builder.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/core/ansi.h"

namespace zovtest {
namespace {

// Writes little-endian values and length-prefixed texts at fixed offsets of a record.
class RecordWriter {
public:
    explicit RecordWriter(std::string& bytes) : bytes_(bytes) {}

    // at() throws std::out_of_range for an offset past the record, so a wrong number offset fails
    // at once.
    void i8(std::size_t at, std::uint8_t v) { bytes_.at(at) = static_cast<char>(v); }
    void i16(std::size_t at, std::int16_t v)
    {
        // Going through the unsigned type keeps the two's complement bits: -16 becomes 0xFFF0 and
        // is stored as F0 FF.
        const auto u = static_cast<std::uint16_t>(v);
        i8(at, u & 0xFF);
        i8(at + 1, u >> 8);
    }
    void i32(std::size_t at, std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) i8(at + k, (u >> (8 * k)) & 0xFF);
    }
    void text(std::size_t at, std::size_t capacity, const std::string& utf8)
    {
        // Conversion comes before the cut, so capacity counts stored bytes and a cut can't split a
        // UTF-8 sequence.
        std::string cp = ansi::FromUtf8(utf8);
        if (cp.size() > capacity) cp.resize(capacity);
        // The length byte comes on top of the capacity: a text of capacity 100 at offset 0 takes
        // 101 bytes.
        i8(at, static_cast<std::uint8_t>(cp.size()));
        std::memcpy(bytes_.data() + at + 1, cp.data(), cp.size());
    }
    void font(std::size_t at, const Police& p)
    {
        i32(at + 0, p.color);
        i16(at + 4, p.height);
        text(at + 6, 31, p.name);
        i8(at + 38, p.pitch);
        i16(at + 39, p.size);
        i8(at + 41, p.style);
    }
    void bounds(std::size_t at, const Bounds& b)
    {
        i16(at + 0, b.left);
        i16(at + 2, b.top);
        i16(at + 4, b.width);
        i16(at + 6, b.height);
    }

private:
    std::string& bytes_;
};

}  // namespace

Question::Question() : Question("Question") {}

Question::Question(std::string t) : texte(std::move(t))
{
    // Proposals run down the left column, then the right: k = 6 gives column 1, row 1, so x = 340
    // and y = 190.
    for (int k = 1; k <= 8; ++k) {
        const int column = (k - 1) / 4;
        const int row = (k - 1) % 4;
        Proposition p;
        p.texte = "Proposition " + std::to_string(k);
        p.pos = {static_cast<std::int16_t>(40 + 300 * column), static_cast<std::int16_t>(120 + 70 * row), 260,
                 40};
        p.juste = k == 1 ? 1 : 0;
        props.push_back(p);
    }
}

Question& Question::propositions(const std::vector<std::string>& textes, const std::vector<int>& justes)
{
    for (int k = 1; k <= 8; ++k) {
        prop(k).texte = k <= static_cast<int>(textes.size()) ? textes[k - 1] : std::string();
        prop(k).juste = 0;
    }
    // prop() checks its index, so a number outside 1..8 throws std::out_of_range.
    for (int k : justes) prop(k).juste = 1;
    return *this;
}

std::string RecordBytes(const Question& q)
{
    // props is a public vector that a test can resize; the loop below indexes it unchecked.
    if (q.props.size() != 8) throw std::invalid_argument("a question has exactly eight proposals");
    std::string bytes(RecordSize, '\0');
    RecordWriter w(bytes);
    w.text(0, 100, q.texte);
    w.text(101, 255, q.aide);
    w.font(357, q.policeQst);
    w.i32(399, q.couleurQst);
    w.bounds(403, q.posQst);
    w.text(411, 12, q.media);
    w.i32(424, q.couleurFond);
    w.font(428, q.policeProp);
    w.i32(470, q.couleurProp);
    for (std::size_t k = 0; k < 8; ++k) {
        // One proposal takes 101 bytes of text, 8 of bounds and 1 flag. The eighth starts at 474 +
        // 770 = 1244 and ends at 1354, where imageQst begins.
        const std::size_t at = 474 + 110 * k;
        w.text(at, 100, q.props[k].texte);
        w.bounds(at + 101, q.props[k].pos);
        w.i8(at + 109, q.props[k].juste);
    }
    w.text(1354, 12, q.imageQst);
    w.text(1367, 12, q.imageAide);
    return bytes;
}

TQuestion ToRecord(const Question& q)
{
    const std::string bytes = RecordBytes(q);
    TQuestion record;
    std::memcpy(&record, bytes.data(), RecordSize);
    return record;
}

std::string ZovBytes(const std::vector<Question>& questions)
{
    std::string out;
    for (const Question& q : questions) out += RecordBytes(q);
    return out;
}

std::vector<Question> DefaultQuestions(int n)
{
    std::vector<Question> out;
    for (int k = 1; k <= n; ++k) out.emplace_back("Question " + std::to_string(k));
    return out;
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes the buffer, so a write that fails only then is still caught by the
    // test below.
    f.close();
    if (!f) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void WriteZov(const std::string& path, const std::vector<Question>& questions)
{
    WriteBytes(path, ZovBytes(questions));
}

std::string RepBytes(const Rep& rep)
{
    std::string out;
    for (const std::string* line : {&rep.eleve, &rep.questionnaire, &rep.debut, &rep.fin, &rep.aides}) {
        out += ansi::FromUtf8(*line);
        out += "\r\n";
    }
    // The masks are raw bytes, not text, so they skip the conversion: proposals 1 and 3 chosen
    // give 1 + 4 = 5.
    out += rep.reponses;
    out += "\r\n";
    return out;
}

void WriteRep(const std::string& path, const Rep& rep) { WriteBytes(path, RepBytes(rep)); }

}  // namespace zovtest
