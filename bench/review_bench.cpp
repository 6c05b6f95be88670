// Print all over 200 answer files of a 20-question questionnaire: rendered to PDF through QPrinter
// (no spooler), and through a recording printer to show what the report's composition costs alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/printing/printer.h"
#include "review/e_commun.h"
#include "review/e_main.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/recording_printer.h"
#include "tests/support/zov_builder.h"

namespace {

constexpr int kFichiers = 200;

struct Dossier {
    QTemporaryDir dir;
    std::string zov;

    Dossier()
    {
        std::vector<zovtest::Question> qs;
        for (int q = 1; q <= 20; ++q) {
            zovtest::Question question("Question " + std::to_string(q) + " : quelle est la bonne réponse ?");
            question.propositions({"Première", "Deuxième", "Troisième", "Quatrième", "Cinquième", "Sixième"},
                                  {1, 4});
            qs.push_back(question);
        }
        zov = dir.filePath("TEST.ZOV").toStdString();
        zovtest::WriteZov(zov, qs);
        for (int i = 1; i <= kFichiers; ++i) {
            zovtest::Rep r;
            r.eleve = "ELEVE" + std::to_string(i);
            r.questionnaire = "TEST.ZOV";
            r.aides = std::to_string(i % 3);
            for (int q = 0; q < 20; ++q) r.reponses.push_back(static_cast<char>((i + q) % 64));
            zovtest::WriteRep(dir.filePath(QString("E%1.REP").arg(i)).toStdString(), r);
        }
    }
};

void PrintAll(benchmark::State& state, IPrinter& printer)
{
    static Dossier dossier;
    FakeDialogs dialogs;
    E_commun commun;
    Initialise_Revue(commun);
    TE_FMAIN form(commun, dialogs, printer);
    commun.Q.NomQuestionnaire = dossier.zov;
    if (!Lit_Questionnaire(commun.Q, dialogs)) {
        state.SkipWithError("questionnaire not loaded");
        return;
    }
    for (auto _ : state) form.Imprime_Tout();
    if (!dialogs.boxes.empty()) state.SkipWithError(dialogs.boxes.front().text.c_str());
    state.counters["files/s"] =
        benchmark::Counter(double(kFichiers), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PrintAll_Pdf(benchmark::State& state)
{
    QTemporaryDir out;
    QtPrinter printer(out.filePath("rapport.pdf").toStdString());
    PrintAll(state, printer);
}
BENCHMARK(BM_PrintAll_Pdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintAll_Recording(benchmark::State& state)
{
    RecordingPrinter printer;
    PrintAll(state, printer);
    state.counters["jobs"] = double(printer.jobs.size()) / double(state.iterations());
}
BENCHMARK(BM_PrintAll_Recording)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
