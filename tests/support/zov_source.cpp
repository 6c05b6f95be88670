/*
 * Parses the line-based questionnaire text into zovtest::Question values. ReadQuestionnaireSource
 * looks each key up in a table of handlers, which fill one shared question until a separator or
 * the end of input adds it to the result. The helpers above it convert single values and throw on
 * those they refuse; the reader catches that and throws again with the line number in front.
 */
#include "tests/support/zov_source.h"

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Carriage returns count as blanks, so a source with CR LF line ends reads the same. A blank text
// gives an empty one.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// An empty part between separators is kept: "Arial, 12, , #000000" gives four parts, the third
// empty, which is how a font without styles is written. Nothing is added after a trailing
// separator.
std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);) parts.push_back(Trim(part));
    return parts;
}

// "#RRGGBB" as the record's 0x00BBGGRR, or a plain signed number (system colours are negative).
std::int32_t Colour(const std::string& v)
{
    if (!v.empty() && v[0] == '#') {
        const unsigned long rgb = std::stoul(v.substr(1), nullptr, 16);
        // Red and blue swap places while green stays: #102030 becomes 0x00302010.
        return static_cast<std::int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
    }
    return std::stoi(v);
}

// "name, points, styles, #RRGGBB"; the height is that of the points at 96 pixels per inch.
zovtest::Police Font(const std::string& v)
{
    const auto parts = Split(v, ',');
    if (parts.size() != 4) throw std::invalid_argument("a font is: name, points, styles, colour");
    zovtest::Police p;
    p.name = parts[0];
    p.size = static_cast<std::int16_t>(std::stoi(parts[1]));
    // 12 points give -16 and 18 points give -24, the same pairs as the builder's default fonts.
    p.height = static_cast<std::int16_t>(-std::lround(p.size * 96.0 / 72.0));
    p.style = 0;
    const std::map<std::string, std::uint8_t> styles = {
        {"gras", 1}, {"italique", 2}, {"souligné", 4}, {"barré", 8}};
    std::stringstream words(parts[2]);
    // Styles are separated by blanks and add up: "gras italique" gives 1 | 2 = 3. at() throws on
    // an unknown word.
    for (std::string w; words >> w;) p.style |= styles.at(w);
    p.color = Colour(parts[3]);
    return p;
}

// "left top width height" from the stream; false when the four numbers are not there.
bool ReadBounds(std::istream& in, zovtest::Bounds& b)
{
    int l, t, w, h;
    // b is assigned only once all four numbers are read, so a failed read leaves it as it was. The
    // rest of the stream is left for the caller.
    if (!(in >> l >> t >> w >> h)) return false;
    b = {static_cast<std::int16_t>(l), static_cast<std::int16_t>(t), static_cast<std::int16_t>(w),
         static_cast<std::int16_t>(h)};
    return true;
}

zovtest::Bounds Box(const std::string& v)
{
    std::stringstream in(v);
    zovtest::Bounds b;
    if (!ReadBounds(in, b)) throw std::invalid_argument("a position is: left top width height");
    return b;
}

// "[@left top width height] [*] text"; without a position the default two-column place is kept.
void Proposal(zovtest::Question& q, int k, std::string v)
{
    if (k > 8) throw std::invalid_argument("at most eight proposals");
    zovtest::Proposition& p = q.prop(k);
    // The position is looked for before the star, so "@" must come first on the line.
    if (!v.empty() && v[0] == '@') {
        std::stringstream in(v.substr(1));
        if (!ReadBounds(in, p.pos))
            throw std::invalid_argument("a proposal position is: @left top width height");
        std::getline(in, v);
        v = Trim(v);
    }
    p.juste = 0;
    // Only the leading star is taken off: "* Paris" marks the proposal correct and leaves "Paris".
    if (!v.empty() && v[0] == '*') {
        p.juste = 1;
        v = Trim(v.substr(1));
    }
    p.texte = v;
}

zovtest::Question EmptyQuestion()
{
    // The constructor's proposal texts and its correct first proposal are wiped, so proposals a
    // block leaves out stay blank. Positions, fonts, colours and the text "Question" remain as
    // defaults.
    zovtest::Question q;
    for (auto& p : q.props) {
        p.texte.clear();
        p.juste = 0;
    }
    return q;
}

}  // namespace

std::vector<zovtest::Question> ReadQuestionnaireSource(std::istream& in)
{
    std::vector<zovtest::Question> out;
    zovtest::Question q = EmptyQuestion();
    int props = 0;
    bool any = false;
    // The handlers hold q and props by reference, so a new block must assign to these variables,
    // not replace them. Proposals fill the slots in line order; for the other keys a repeated line
    // overwrites the earlier one.
    const std::map<std::string, std::function<void(const std::string&)>> keys = {
        {"texte", [&](const std::string& v) { q.texte = v; }},
        {"aide", [&](const std::string& v) { q.aide = v; }},
        {"police_question", [&](const std::string& v) { q.policeQst = Font(v); }},
        {"police_propositions", [&](const std::string& v) { q.policeProp = Font(v); }},
        {"couleur_question", [&](const std::string& v) { q.couleurQst = Colour(v); }},
        {"couleur_propositions", [&](const std::string& v) { q.couleurProp = Colour(v); }},
        {"fond", [&](const std::string& v) { q.couleurFond = Colour(v); }},
        {"position_question", [&](const std::string& v) { q.posQst = Box(v); }},
        {"image", [&](const std::string& v) { q.imageQst = v; }},
        {"image_aide", [&](const std::string& v) { q.imageAide = v; }},
        {"media", [&](const std::string& v) { q.media = v; }},
        {"proposition", [&](const std::string& v) { Proposal(q, ++props, v); }},
    };
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and comments are counted too, so the number in an error matches the source.
        ++number;
        line = Trim(line);
        // Only a "#" at the start of the line makes a comment; a colour such as "fond = #E0E0E0"
        // is kept whole.
        if (line.empty() || line[0] == '#') continue;
        if (line == "---") {
            // Leading or doubled separators add no question, because any is set only by a key line
            // that was read.
            if (any) out.push_back(q);
            q = EmptyQuestion();
            props = 0;
            any = false;
            continue;
        }
        // The first "=" splits the line, so a value may itself contain one. Without any "=", the
        // whole line becomes the key named in the error.
        const auto eq = line.find('=');
        const std::string key = Trim(line.substr(0, eq));
        try {
            if (eq == std::string::npos || !keys.count(key))
                throw std::invalid_argument("unknown key '" + key + "'");
            keys.at(key)(Trim(line.substr(eq + 1)));
            any = true;
        } catch (const std::exception& e) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + e.what());
        }
    }
    // The last block needs no separator after it.
    if (any) out.push_back(q);
    return out;
}
