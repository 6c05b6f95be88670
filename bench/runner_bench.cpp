// Laying a question out on the page, and the whole correction of a full questionnaire.
#include "runner/corrige.h"
#include "tests/runner/runner_fixture.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <filesystem>

namespace {

// Both benchmarks start a Banc on this table of 20 questions with long texts, one to time the
// display calls of its page, the other to time Corrige. Corrige leaves an answer file behind,
// which is removed with the clock stopped so that files don't pile up between iterations.
std::vector<zovtest::Question> Complet()
{
    std::vector<zovtest::Question> qs = zovtest::DefaultQuestions(20);
    for (auto& q : qs) {
        q.texte = std::string(100, 'Q');
        for (int k = 1; k <= 8; ++k) q.prop(k).texte = std::string(90, 'a' + k);
    }
    return qs;
}

void BM_Affiche_Question(benchmark::State& state)
{
    banc::Banc b;
    b.Demarre(Complet());
    for (auto _ : state) {
        b.page->Affiche_Question();
        b.page->Termine_Affichage();
    }
}
BENCHMARK(BM_Affiche_Question)->Unit(benchmark::kMicrosecond);

void BM_Corrige(benchmark::State& state)
{
    banc::Banc b;
    b.Demarre(Complet());
    // Questions are counted from 1 here and propositions from 0: question 7 gets its mark on
    // Props[7], question 8 on Props[0].
    for (std::size_t j = 1; j <= 20; ++j)
        (*b.commun.Q.Questions)[j].Props[j % 8].Texte = std::string(1, Marque) + "choisie";
    FakeDialogs dialogs;
    for (auto _ : state) {
        auto chemin = Corrige(b.commun, dialogs);
        state.PauseTiming();
        if (!chemin)
            state.SkipWithError("no answer file");
        else
            std::filesystem::remove(*chemin);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Corrige)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Replaces any platform already set, and must precede QApplication, which reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
