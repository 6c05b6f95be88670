// Print all over 200 answer files of a 20-question questionnaire: rendered to PDF through QPrinter
// (no spooler), and through a recording printer to show what the report's composition costs alone.
// The floor draws the same pages straight through QPdfWriter, one file per student.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "bench/ratio.h"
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

// The review's main form on the folder's questionnaire, printing through `printer`.
struct Revue {
    FakeDialogs dialogs;
    E_commun commun;
    TE_FMAIN form;
    bool loaded = false;

    explicit Revue(IPrinter& printer) : form((Initialise_Revue(commun), commun), dialogs, printer)
    {
        static Dossier dossier;
        commun.Q.NomQuestionnaire = dossier.zov;
        loaded = Lit_Questionnaire(commun.Q, dialogs);
    }
};

void PrintAll(benchmark::State& state, IPrinter& printer)
{
    Revue revue(printer);
    if (!revue.loaded) {
        state.SkipWithError("questionnaire not loaded");
        return;
    }
    for (auto _ : state) revue.form.Imprime_Tout();
    if (!revue.dialogs.boxes.empty()) state.SkipWithError(revue.dialogs.boxes.front().text.c_str());
    state.counters["files/s"] =
        benchmark::Counter(double(kFichiers), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PrintAll_Pdf(benchmark::State& state)
{
    QTemporaryDir out;
    QtPrinter printer(out.filePath("rapport.pdf").toStdString());
    PrintAll(state, printer);
}
BENCHMARK(BM_PrintAll_Pdf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_PrintAll_Recording(benchmark::State& state)
{
    RecordingPrinter printer;
    PrintAll(state, printer);
    state.counters["jobs"] = double(printer.jobs.size()) / double(state.iterations());
}
BENCHMARK(BM_PrintAll_Recording)->Unit(benchmark::kMillisecond);

// The pages of every job as the report draws them, replayed into one QPdfWriter per student.
void ReplayJob(const RecordingPrinter::Job& job, const QString& file)
{
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(QtPrinter::kResolution);
    writer.setTitle(QString::fromStdString(job.title));
    QPainter painter(&writer);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    int page = 1;
    std::string fontName;
    int fontSize = 0;
    for (const RecordingPrinter::Op& op : job.ops) {
        for (; page < op.page; ++page) writer.newPage();
        if (op.fontName != fontName || op.fontSize != fontSize) {
            fontName = op.fontName;
            fontSize = op.fontSize;
            QFont f(QString::fromStdString(fontName));
            f.setPointSize(fontSize);
            painter.setFont(f);
        }
        switch (op.kind) {
            case RecordingPrinter::Kind::Rectangle:
                painter.drawRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2 - 1, op.y2 - 1)));
                break;
            case RecordingPrinter::Kind::Text:
                painter.drawText(QPoint(op.x1, op.y1 + painter.fontMetrics().ascent()),
                                 QString::fromStdString(op.text));
                break;
            case RecordingPrinter::Kind::Line:
                painter.drawLine(op.x1, op.y1, op.x2, op.y2);
                break;
        }
    }
}

void BM_PdfWriterFloor(benchmark::State& state)
{
    RecordingPrinter recorded;
    Revue revue(recorded);
    if (!revue.loaded) {
        state.SkipWithError("questionnaire not loaded");
        return;
    }
    revue.form.Imprime_Tout();
    QTemporaryDir out;
    for (auto _ : state)
        for (std::size_t i = 0; i < recorded.jobs.size(); ++i)
            ReplayJob(recorded.jobs[i], out.filePath(QString("job%1.pdf").arg(i)));
    state.counters["jobs"] = double(recorded.jobs.size());
}
BENCHMARK(BM_PdfWriterFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RunWithRatios(argc, argv,
                         {{"BM_PrintAll_Pdf", "BM_PdfWriterFloor", "print all to PDF / QPdfWriter pages"}});
    return 0;
}
