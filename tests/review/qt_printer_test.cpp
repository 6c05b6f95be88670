/*
 * Runs the report through the real Qt printer, writing to PDF files, and checks the page size, the
 * separation of jobs and the failures. Corrige_Imprime turns a printer failure into an error box,
 * while direct calls to the printer throw PrinterError.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/printing/printer.h"
#include "review/corrige_imprime.h"
#include "tests/review/review_fixture.h"
#include "tests/support/fake_dialogs.h"

namespace {

using reviewtest::Q;

TEST(QtPrinter, RendersTheReportToPdfAt300Dpi)
{
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("rapport.pdf").toStdString();
    QtPrinter printer(pdf);
    auto c = reviewtest::Commun({Q("Q1", 3, {1}), Q("Q2", 3, {2})});
    c->Ligne_Eleve = "DUPONT";
    c->Ligne_Reponses = "\x01\x02";
    c->Ligne_Aides = "0";
    FakeDialogs dialogs;
    Corrige_Imprime(*c, printer, dialogs);
    EXPECT_TRUE(dialogs.boxes.empty());
    // A4 at 300 dots per inch, less the printer's margins.
    EXPECT_GT(printer.PageWidth(), 2300);
    // 210 mm / 25.4 * 300 is 2480 dots and 297 mm gives 3508; the lower bounds leave room for
    // margins.
    EXPECT_LE(printer.PageWidth(), 2480);
    EXPECT_GT(printer.PageHeight(), 3300);
    EXPECT_LE(printer.PageHeight(), 3508);
    QFile f(QString::fromStdString(pdf));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
}

// A printer held for a command serves several jobs, each its own document under its student's name.
TEST(QtPrinter, AHeldPrinterPrintsEachJobOnItsOwn)
{
    // The PDF is read back with external tools; without them the test is skipped, not failed.
    for (const char* tool : {"pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << "no " << tool << " here";
    auto run = [](const char* tool, const QString& pdf) {
        QProcess p;
        // pdftotext writes to a file unless it is given "-" for standard output. The name is
        // compared as a std::string because two char pointers would compare addresses.
        p.start(tool, tool == std::string("pdftotext") ? QStringList{pdf, "-"} : QStringList{pdf});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QTemporaryDir dir;
    const QString pdf = dir.filePath("rapport.pdf");
    QtPrinter printer(pdf.toStdString());
    auto c = reviewtest::Commun({Q("Q1", 3, {1})});
    c->Ligne_Reponses = "\x01";
    c->Ligne_Aides = "0";
    FakeDialogs dialogs;
    // Held until the end of the test, so both jobs run under the same hold.
    const PrinterHold hold(printer);
    for (const char* eleve : {"DUPONT", "MARTIN"}) {
        c->Ligne_Eleve = eleve;
        Corrige_Imprime(*c, printer, dialogs);
        ASSERT_TRUE(dialogs.boxes.empty());
        // Both jobs write to the same path, so each result is read before the next job replaces
        // it.
        EXPECT_TRUE(run("pdfinfo", pdf).contains(QRegularExpression(QString("Title: +%1\n").arg(eleve))));
        const QString text = run("pdftotext", pdf);
        EXPECT_TRUE(text.contains(eleve)) << eleve;
        // True for the first pupil and false for the second: MARTIN's document must not contain
        // DUPONT's pages.
        EXPECT_EQ(text.contains("DUPONT"), eleve == std::string("DUPONT"))
            << "the job holds only its own pages";
    }
}

TEST(QtPrinter, JobThatCannotBeginIsAnError)
{
    QtPrinter printer("/nonexistent-folder/rapport.pdf");
    EXPECT_THROW(printer.BeginDoc(), PrinterError);
    // No job has begun, so drawing is refused too.
    EXPECT_THROW(printer.TextOut(0, 0, "x"), PrinterError);
}

// Without a spooler there is no usable printer; the check returns at once. The test binaries run
// with the print client pointed at a socket that does not exist.
TEST(QtPrinter, NoDefaultPrinterIsAnError)
{
    // The test means nothing where a default printer exists, so it stops here in that case.
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull())
        << "a spooler answered: " << qgetenv("CUPS_SERVER").data();
    QtPrinter printer;
    auto c = reviewtest::Commun({Q("Q1", 3, {1})});
    // Counts set beforehand: the last check shows that a print that could not begin left them
    // alone.
    c->C = Comptes{1, 2, 3};
    FakeDialogs dialogs;
    Corrige_Imprime(*c, printer, dialogs);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Erreur dans la procédure \"Corrige_Imprime\""});
    EXPECT_EQ(c->C.NbMauvaises, 2);
}

}  // namespace
