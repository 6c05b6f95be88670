// Print all over 200 answer files of a 20-question questionnaire: rendered to PDF through QPrinter
// (no spooler), and through a recording printer to show what the report's composition costs alone.
// The floor draws the same pages straight through QPdfWriter, one file per student.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <chrono>

#include "platform/printing/printer.h"
#include "review/e_commun.h"
#include "review/e_main.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/recording_printer.h"
#include "tests/support/zov_builder.h"

namespace {

// The benchmarks here time Imprime_Tout on a form that Revue sets up over one shared folder of
// answer files. BM_PrintAll_Recording measures it with a printer that keeps the drawing operations
// in memory. The two others go through PrintAllAgainstFloor, which first prints once into a
// RecordingPrinter and then, in each iteration, replays those recorded jobs as the floor before it
// prints for real. A load that fails, or a message box that the form raised, turns the run into an
// error.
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
            // The answer byte stays within 0..63, so its two high bits are clear, and it shifts by
            // one from question to question: student 1 gives 1 to 20, while student 60 reaches 63
            // and then wraps to 0 at q = 4.
            for (int q = 0; q < 20; ++q) r.reponses.push_back(static_cast<char>((i + q) % 64));
            zovtest::WriteRep(dir.filePath(QString("E%1.REP").arg(i)).toStdString(), r);
        }
    }
};

// The review's main form on the folder's questionnaire, printing through `printer`.
struct Revue {
    // The form is built from the dialogs and commun, and members are built in the order of their
    // declaration, so these two must stay above it.
    FakeDialogs dialogs;
    E_commun commun;
    TE_FMAIN form;
    bool loaded = false;

    // The comma expression makes Initialise_Revue fill commun before the form's constructor
    // receives it; a call in the body would come after the form was built.
    explicit Revue(IPrinter& printer) : form((Initialise_Revue(commun), commun), dialogs, printer)
    {
        // Built once, by the first Revue, and shared by the later ones, so writing the 200 files
        // is paid for a single time and outside the timed loops. The folder goes away when the
        // process exits.
        static Dossier dossier;
        commun.Q.NomQuestionnaire = dossier.zov;
        loaded = Lit_Questionnaire(commun.Q, dialogs);
    }
};

// The load comes before the loop, so only Imprime_Tout is timed.
void PrintAll(benchmark::State& state, IPrinter& printer)
{
    Revue revue(printer);
    if (!revue.loaded) {
        state.SkipWithError("questionnaire not loaded");
        return;
    }
    for (auto _ : state) revue.form.Imprime_Tout();
    if (!revue.dialogs.boxes.empty()) state.SkipWithError(revue.dialogs.boxes.front().text.c_str());
    // An invariant rate multiplies by the iterations before dividing by the time: at 0.5 s per
    // iteration, 200 files give 400 files/s.
    state.counters["files/s"] =
        benchmark::Counter(double(kFichiers), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PrintAll_Recording(benchmark::State& state)
{
    RecordingPrinter printer;
    PrintAll(state, printer);
    // The recorder keeps adding jobs over the iterations, so the total is divided to give the jobs
    // of one print all.
    state.counters["jobs"] = double(printer.jobs.size()) / double(state.iterations());
}
BENCHMARK(BM_PrintAll_Recording)->Unit(benchmark::kMillisecond);

// The pages of every job as the report draws them, replayed into one QPdfWriter per student.
void ReplayJob(const RecordingPrinter::Job& job, const QString& file)
{
    // Declared before the painter, so that the painter is destroyed first and ends its drawing
    // while the writer still exists.
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The recorded coordinates are drawn unscaled; they keep their size on paper only at the
    // resolution they were composed for.
    writer.setResolution(QtPrinter::kResolution);
    writer.setTitle(QString::fromStdString(job.title));
    QPainter painter(&writer);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    int page = 1;
    std::string fontName;
    int fontSize = 0;
    for (const RecordingPrinter::Op& op : job.ops) {
        // The writer starts with page 1 open, so an operation on page 3 adds two pages when coming
        // from the first, and one on the current page adds none.
        for (; page < op.page; ++page) writer.newPage();
        // The font is rebuilt only when its name or size changes, which keeps needless font work
        // out of the floor.
        if (op.fontName != fontName || op.fontSize != fontSize) {
            fontName = op.fontName;
            fontSize = op.fontSize;
            QFont f(QString::fromStdString(fontName));
            f.setPointSize(fontSize);
            painter.setFont(f);
        }
        switch (op.kind) {
            case RecordingPrinter::Kind::Rectangle:
                // Both corners of a QRect belong to it, hence the - 1: x1 = 10 and x2 = 110 give a
                // width of 100.
                painter.drawRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2 - 1, op.y2 - 1)));
                break;
            case RecordingPrinter::Kind::Text:
                // The operation holds the top of the text, whereas drawText wants the baseline: y1
                // = 100 with an ascent of 30 draws at 130.
                painter.drawText(QPoint(op.x1, op.y1 + painter.fontMetrics().ascent()),
                                 QString::fromStdString(op.text));
                break;
            case RecordingPrinter::Kind::Line:
                painter.drawLine(op.x1, op.y1, op.x2, op.y2);
                break;
        }
    }
}

// Print all and its floor, one after the other in every iteration so that the machine's load weighs
// on both alike. The time shown is print all's; the counters give the floor's and the ratio.
void PrintAllAgainstFloor(benchmark::State& state, IPrinter& printer)
{
    RecordingPrinter recorded;
    Revue reference(recorded);
    Revue revue(printer);
    if (!reference.loaded || !revue.loaded) {
        state.SkipWithError("questionnaire not loaded");
        return;
    }
    // Done once and untimed, on a form of its own, so that the list of jobs to replay stays the
    // same in every iteration.
    reference.form.Imprime_Tout();
    QTemporaryDir out;
    using Clock = std::chrono::steady_clock;
    double floor = 0, measure = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The file names repeat from one iteration to the next, so the folder holds one PDF per
        // job however long the run is.
        for (std::size_t i = 0; i < recorded.jobs.size(); ++i)
            ReplayJob(recorded.jobs[i], out.filePath(QString("job%1.pdf").arg(i)));
        const auto t1 = Clock::now();
        revue.form.Imprime_Tout();
        const auto t2 = Clock::now();
        floor += std::chrono::duration<double>(t1 - t0).count();
        measure += std::chrono::duration<double>(t2 - t1).count();
        // Only the print counts as the iteration's time; the replay before it shows up in the
        // counters alone.
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (!revue.dialogs.boxes.empty()) state.SkipWithError(revue.dialogs.boxes.front().text.c_str());
    state.counters["jobs"] = double(recorded.jobs.size());
    state.counters["floor_ms"] = 1e3 * floor / double(state.iterations());
    // A ratio of the totals, not a mean of ratios: prints of 3 s and 5 s over floors of 1 s each
    // give 4.
    state.counters["ratio"] = measure / floor;
}

void BM_PrintAll_Pdf(benchmark::State& state)
{
    QTemporaryDir out;
    QtPrinter printer(out.filePath("rapport.pdf").toStdString());
    PrintAllAgainstFloor(state, printer);
}

// To the default printer; it needs a spooler (bench/with-spooler.sh gives one of its own).
void BM_PrintAll_Spooler(benchmark::State& state)
{
    if (QPrinterInfo::defaultPrinter().isNull()) {
        state.SkipWithError("no default printer: run through bench/with-spooler.sh");
        return;
    }
    QtPrinter printer;
    PrintAllAgainstFloor(state, printer);
}

// Manual time is what makes the benchmark use SetIterationTime. With 2 iterations and 5
// repetitions, each benchmark prints and replays the folder ten times, and the aggregates cover
// the counters too.
#define AGAINST_FLOOR(f)                \
    BENCHMARK(f)                        \
        ->Unit(benchmark::kMillisecond) \
        ->Iterations(2)                 \
        ->UseManualTime()               \
        ->Repetitions(5)                \
        ->ReportAggregatesOnly()
AGAINST_FLOOR(BM_PrintAll_Pdf);
AGAINST_FLOOR(BM_PrintAll_Spooler);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when QApplication is built, so this must come first; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
