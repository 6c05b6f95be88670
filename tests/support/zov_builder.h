#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "questionnaire/core/records.h"

// Builds questionnaire (.ZOV) and answer (.REP) fixtures from readable values.
// Texts are given in UTF-8 and stored in code page 1252, cut to the field's capacity.
// Records are written field by field at their file offsets, independently of the in-memory structs,
// so that a fixture also checks the record layout.
namespace zovtest {

struct Police {
    std::int32_t color = 0x00000000;  // black
    std::int16_t height = -16;
    std::string name = "Arial";
    std::uint8_t pitch = 0;
    std::int16_t size = 12;
    std::uint8_t style = 0;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
};

struct Bounds {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

struct Proposition {
    std::string texte;  // empty: no label on the page
    Bounds pos;
    std::uint8_t juste = 0;
};

// Defaults give a visible page: the question label across the top (20, 20, 600 x 60, transparent
// colour -16) and eight proposals "Proposition 1".."Proposition 8" in two columns of four
// (left column at x 40, right column at x 340, 260 x 40 each, rows at y 120, 190, 260, 330);
// proposal 1 is the only correct one. No help, media or pictures.
struct Question {
    Question();
    explicit Question(std::string texte);

    std::string texte = "Question";
    std::string aide;
    Police policeQst{0x00000000, -24, "Times New Roman", 0, 18, 1};
    std::int32_t couleurQst = -16;
    Bounds posQst{20, 20, 600, 60};
    std::string media;
    std::int32_t couleurFond = 0x00F0E0D0;
    Police policeProp{};
    std::int32_t couleurProp = 0x00FFFFFF;
    std::vector<Proposition> props;  // always eight after construction; entries 0..7 are proposals 1..8
    std::string imageQst;
    std::string imageAide;

    // Convenience: proposal k (1..8).
    Proposition& prop(int k) { return props.at(k - 1); }
    // Sets the texts of proposals 1..n (the others become empty) and marks the correct ones (1-based).
    Question& propositions(const std::vector<std::string>& textes, const std::vector<int>& justes = {});
};

// The 1380 bytes of one record.
std::string RecordBytes(const Question& q);
// The same record as the in-memory struct (read back from RecordBytes).
TQuestion ToRecord(const Question& q);
// A questionnaire file: the records one after the other.
std::string ZovBytes(const std::vector<Question>& questions);
// n default questions "Question 1".."Question n".
std::vector<Question> DefaultQuestions(int n);

// Writes bytes to a file (created or replaced); throws std::runtime_error on failure.
void WriteBytes(const std::string& path, std::string_view bytes);
// The whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
void WriteZov(const std::string& path, const std::vector<Question>& questions);

// An answer file, byte by byte: lines 1-5 in UTF-8 (stored as code page 1252), line 6 the raw mask
// bytes, each line followed by CR LF.
struct Rep {
    std::string eleve = "DUPONT Jean";
    std::string questionnaire = "DEMO.ZOV";
    std::string debut = "21/12/2026 10:00:00";
    std::string fin = "21/12/2026 10:05:00";
    std::string aides = "0";
    std::string reponses;  // one mask byte per question, bit k-1 = proposal k chosen
};
std::string RepBytes(const Rep& rep);
void WriteRep(const std::string& path, const Rep& rep);

}  // namespace zovtest
