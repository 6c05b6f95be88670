#pragma once

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "review/e_commun.h"
#include "tests/support/zov_builder.h"

namespace reviewtest {

// A review state holding these questions as if Lit_Questionnaire had read them from `nomQuestionnaire`.
inline std::unique_ptr<E_commun> Commun(const std::vector<zovtest::Question>& questions,
                                        const std::string& nomQuestionnaire = "/tmp/TEST.ZOV")
{
    auto c = std::make_unique<E_commun>();
    Initialise_Revue(*c);
    c->Q.Questions = std::make_unique<TQuestions>();
    for (std::size_t q = 0; q < questions.size(); ++q)
        (*c->Q.Questions)[q + 1] = zovtest::ToRecord(questions[q]);
    c->Q.NbQuestions = static_cast<std::uint8_t>(questions.size());
    c->Q.NumQuestion = questions.empty() ? 0 : 1;
    c->Q.NomQuestionnaire = nomQuestionnaire;
    return c;
}

// A question whose proposals are "P1".."Pn", the listed ones correct.
inline zovtest::Question Q(const std::string& texte, int n, const std::vector<int>& justes)
{
    zovtest::Question q(texte);
    std::vector<std::string> textes;
    for (int k = 1; k <= n; ++k) textes.push_back("P" + std::to_string(k));
    q.propositions(textes, justes);
    return q;
}

// A folder holding a questionnaire and answer files, for the commands that read them.
struct Dossier {
    QTemporaryDir dir;
    std::string path(const std::string& name) const
    {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
};

}  // namespace reviewtest
