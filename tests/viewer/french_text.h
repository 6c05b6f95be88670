#pragma once

#include <string>
#include <string_view>

#include "platform/core/ansi.h"

namespace viewertest {

// Running French prose in code page 1252, `bytes` long: accented letters, punctuation, paragraphs
// ended by CR LF, a few double spaces and, with `codes`, formatting codes inside and between words
// (bold, italic and underline toggles, colour codes, a backslash before a space or a capital, a colour
// code whose characters run into the next word).
inline std::string FrenchText(std::size_t bytes, bool codes)
{
    static const char* const kPlain[] = {
        "Le questionnaire commence dès que l'élève a donné son nom ; chaque question propose huit réponses, "
        "dont une ou plusieurs sont justes.",
        "À la fin de l'épreuve, le maître relit les fichiers de réponses et imprime, pour chacun, la "
        "correction détaillée avec la note proposée.",
        "Où qu'il se trouve dans le texte, l'élève peut demander de l'aide : une image s'affiche, puis "
        "disparaît dès qu'il a cliqué.",
        "Les œuvres citées (« Le Cœur à l'ouvrage », « Ça ira mieux demain ») sont lues à voix haute, "
        "deux fois, avant la première question.",
        "Déjà  l'heure ! Il reste trois questions, et la dernière — la plus longue — porte sur "
        "l'orthographe des mots français accentués.",
    };
    static const char* const kCoded[] = {
        "Le questionnaire commence \\bdès\\b que l'élève a donné son nom ; chaque question propose "
        "\\c03huit\\c00 réponses, dont une ou \\iplusieurs\\i sont justes.",
        "À la fin de l'épreuve, le \\umaître\\u relit les fichiers C:\\DOS\\REPONSES et imprime, pour "
        "chacun, la correction \\b\\idétaillée\\i\\b avec la note proposée\\c16.",
        "Où qu'il se trouve dans le texte, l'élève peut demander de l'aide\\ : une image s'affiche, puis "
        "dispa\\braî\\bt dès qu'il a \\c07cliqué\\c00.",
        "\\bLes œuvres citées (« Le Cœur à l'ouvrage », « Ça ira mieux demain ») sont lues à voix haute, "
        "deux fois, avant la première question.\\b",
        "Déjà  l'heure ! Il reste \\c123 trois questions, et la dernière — la plus longue — porte sur "
        "l'ortho\\c05graphe des mots \\ufrançais accentués\\u ; la note\\c 9 sur vingt vient à la "
        "fin\\c\\b.\\b",
    };
    const auto& sentences = codes ? kCoded : kPlain;
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += ansi::FromUtf8(sentences[i % 5]);
        text += (i % 3 == 2) ? "\r\n" : (i % 7 == 6) ? "\r\n\r\n" : " ";
    }
    text.resize(bytes);
    return text;
}

}  // namespace viewertest
