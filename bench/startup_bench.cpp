// Start-up of the three programs as whole processes, offscreen, up to the first paint of their first
// window, against a bare Qt Widgets window that paints once (bench_bare_window). Anchor and program
// run alternately, so that the machine's load hits both alike; the counters give the program's wall
// time and peak memory over the anchor's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/viewer/french_text.h"

// Each benchmark hands a command line to Startup, which has Run launch the anchor and then the
// program, once each per iteration, and sums their times and peaks. Run sets
// ZOV_EXIT_AT_FIRST_PAINT in the child's environment, so a child that paints a window ends by
// itself with status 0, and waiting for its exit gives the start-up time. The files that the
// programs open come from one Place, built at first use.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// ok starts false, so every early return in Run reports a failure; Startup also uses the type for
// its running sums.
struct Process {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

// A folder of this run's own: the sample questionnaire with its pictures, the text, the runtime folder.
struct Place {
    fs::path dir;

    Place()
    {
        // A writable array, because mkdtemp replaces the X's in place.
        char name[] = "/tmp/zov_startup_XXXXXX";
        dir = ::mkdtemp(name);
        fs::create_directories(dir / "run");
        // Owner access only, as a runtime folder is required to have.
        fs::permissions(dir / "run", fs::perms::owner_all, fs::perm_options::replace);
        for (const auto& e : fs::directory_iterator(ZOV_SAMPLES))
            if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename());
        std::ofstream(dir / "TEXTE.TXT", std::ios::binary) << viewertest::FrenchText(32500, false);
    }
    ~Place()
    {
        // The overload with an error code doesn't throw on a file system error, which matters in a
        // destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Place& place()
{
    static Place p;
    return p;
}

Process Run(const std::vector<std::string>& args)
{
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "ZOV_EXIT_AT_FIRST_PAINT=1",
                                    "XDG_RUNTIME_DIR=" + (place().dir / "run").string()};
    // The inherited platform and runtime folder are dropped in favour of those above, and the
    // display variables too, so the children stay offscreen.
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        if (!v.starts_with("QT_QPA_PLATFORM=") && !v.starts_with("XDG_RUNTIME_DIR=") &&
            !v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY="))
            env.emplace_back(v);
    }
    std::vector<char*> argv, envp;
    // These pointers borrow from args and env, so neither may change before the spawn.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    // posix_spawn finds the end of both arrays by their null pointer.
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's three standard streams go to /dev/null, so its messages neither mix with the
    // results nor cost terminal time.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Process r;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // The result is an error number rather than -1, and argv[0] is taken as a path, without a
    // search of PATH.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return r;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child; getrusage for children would keep the largest peak
    // of all those waited for so far.
    if (::wait4(pid, &status, 0, &usage) != pid) return r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux counts ru_maxrss in KiB: 51200 becomes 50 MiB.
    r.peakMiB = double(usage.ru_maxrss) / 1024.0;
    // A child killed by a signal fails here just as one with a nonzero status does.
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

void Startup(benchmark::State& state, std::vector<std::string> program)
{
    const std::vector<std::string> anchor = {ZOV_BARE_WINDOW};
    Process a, p;
    for (auto _ : state) {
        const Process one = Run(anchor);
        const Process two = Run(program);
        // One failed process ends the benchmark before any counter is set, so no mean is taken
        // over partial sums.
        if (!one.ok || !two.ok) {
            state.SkipWithError(!one.ok ? "the anchor failed" : "the program failed");
            return;
        }
        a.seconds += one.seconds, p.seconds += two.seconds;
        a.peakMiB += one.peakMiB, p.peakMiB += two.peakMiB;
        state.SetIterationTime(two.seconds);
    }
    const double n = double(state.iterations());
    state.counters["anchor_ms"] = 1e3 * a.seconds / n;
    state.counters["prog_ms"] = 1e3 * p.seconds / n;
    // The totals are divided, so a single slow pair weighs by its duration only.
    state.counters["wall_x"] = p.seconds / a.seconds;
    state.counters["anchor_MiB"] = a.peakMiB / n;
    state.counters["prog_MiB"] = p.peakMiB / n;
    state.counters["peak_x"] = p.peakMiB / a.peakMiB;
}

void BM_Startup_Voltane(benchmark::State& state)
{
    Startup(state, {ZOV_VOLTANE, (place().dir / "DEMO.ZOV").string()});
}
void BM_Startup_Kordale(benchmark::State& state) { Startup(state, {ZOV_KORDALE}); }
void BM_Startup_Pavoscr(benchmark::State& state)
{
    // No shell splits the command line, so the path, the four numbers and the quoted title arrive
    // as one single argument.
    Startup(state, {ZOV_PAVOSCR, (place().dir / "TEXTE.TXT").string() + " 0 0 640 480 \"Texte\""});
}

// Not a program: the share of a bare window's start-up that its first line of text takes.
void BM_Startup_TextAnchor(benchmark::State& state) { Startup(state, {ZOV_BARE_WINDOW, "text"}); }

// Six iterations in five repetitions make 30 anchor and program pairs per benchmark.
#define STARTUP(f)                      \
    BENCHMARK(f)                        \
        ->Iterations(6)                 \
        ->Unit(benchmark::kMillisecond) \
        ->Repetitions(5)                \
        ->ReportAggregatesOnly()        \
        ->UseManualTime()
STARTUP(BM_Startup_Voltane);
STARTUP(BM_Startup_Kordale);
STARTUP(BM_Startup_Pavoscr);
STARTUP(BM_Startup_TextAnchor);

}  // namespace

BENCHMARK_MAIN();
