// Loading a full questionnaire and finding the next answer-file name in a crowded folder.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bench/ratio.h"
#include "questionnaire/core/answer_file.h"
#include "questionnaire/core/questionnaire_file.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/zov_builder.h"

namespace fs = std::filesystem;

namespace {

fs::path Folder(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("zov_bench_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

fs::path made;  // removed at the end

// 10,000 answer files: 200 students of 50 files each, the measured prefix among them.
fs::path CrowdedFolder()
{
    static const fs::path dir = [] {
        const fs::path d = Folder("crowded");
        for (int s = 0; s < 200; ++s) {
            const std::string prefix = s == 0 ? "ABCDEF" : "E" + std::to_string(100000 + s).substr(1);
            for (int n = 1; n <= 50; ++n) std::ofstream(d / (prefix + std::to_string(n) + ".REP")) << "x";
        }
        made = d;
        return d;
    }();
    return dir;
}

void BM_LitQuestionnaire20(benchmark::State& state)
{
    const fs::path dir = Folder("load");
    zovtest::WriteZov((dir / "Q20.ZOV").string(), zovtest::DefaultQuestions(20));
    EtatQuestionnaire etat;
    etat.Questions = std::make_unique<TQuestions>();
    etat.NomQuestionnaire = (dir / "Q20.ZOV").string();
    FakeDialogs dialogs;
    for (auto _ : state) {
        if (!Lit_Questionnaire(etat, dialogs)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(etat.NbQuestions);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LitQuestionnaire20);

void BM_ParseQuestionnaire20(benchmark::State& state)
{
    const std::string bytes = zovtest::ZovBytes(zovtest::DefaultQuestions(20));
    TQuestions table;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseQuestionnaire(std::as_bytes(std::span(bytes)), table));
    }
}
BENCHMARK(BM_ParseQuestionnaire20);

// The search step alone: list the folder, then the highest number of the prefix.
void BM_NameSearch10000(benchmark::State& state)
{
    const fs::path dir = CrowdedFolder();
    for (auto _ : state) {
        const int highest = PlusHautNumeroDossier(dir.string(), "ABCDEF");
        if (highest != 50) state.SkipWithError("wrong number");
    }
}
BENCHMARK(BM_NameSearch10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The floor of any search of that folder: one readdir pass that looks at every name's first byte.
void BM_ReaddirPass10000(benchmark::State& state)
{
    const fs::path dir = CrowdedFolder();
    for (auto _ : state) {
        DIR* d = ::opendir(dir.c_str());
        if (d == nullptr) {
            state.SkipWithError("folder not opened");
            break;
        }
        std::size_t seen = 0;
        while (const dirent* e = ::readdir(d)) seen += e->d_name[0] == 'A';
        ::closedir(d);
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(BM_ReaddirPass10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The whole write: search, exclusive create, write and flush to disk; the file is removed untimed.
void BM_EcritFichierReponses10000(benchmark::State& state)
{
    const fs::path dir = CrowdedFolder();
    const std::string contenu =
        FormatAnswerFile({"ABCDEFGH", "DEMO.ZOV", "d", "f", "0", std::string(20, '\x0D')});
    for (auto _ : state) {
        const auto path = EcritFichierReponses(dir.string(), "ABCDEF", contenu).Chemin;
        state.PauseTiming();
        if (!path || fs::path(*path).filename() != "ABCDEF51.REP")
            state.SkipWithError("wrong file");
        else
            fs::remove(*path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EcritFichierReponses10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    bench::RunWithRatios(
        argc, argv, {{"BM_NameSearch10000", "BM_ReaddirPass10000", "answer-file search / readdir pass"}});
    std::error_code ec;
    if (!made.empty()) fs::remove_all(made, ec);
    return 0;
}
