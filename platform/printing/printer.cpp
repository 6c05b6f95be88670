/*
 * Runs one print job at a time as a QPainter on a QPrinter. BeginDoc() creates the painter and
 * resets pen, brush and font; drawing goes through canvas(), and EndDoc() ends the painter. An
 * active painter is what counts as a job in progress, so drawing outside a job throws
 * PrinterError.
 */
#include "platform/printing/printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

QtPrinter::QtPrinter() = default;

QtPrinter::QtPrinter(std::string pdfFile) : pdfFile_(std::move(pdfFile)) {}

QtPrinter::~QtPrinter()
{
    // A job left open by an exception still goes out with the pages drawn so far.
    if (painter_ && painter_->isActive()) painter_->end();
}

void QtPrinter::SetTitle(const std::string& title) { title_ = title; }

void QtPrinter::BeginDoc()
{
    if (painter_ && painter_->isActive()) throw PrinterError("a print job is already in progress");
    // The finished painter goes first, since makePrinter() may destroy the printer it was drawing
    // on.
    painter_.reset();
    // Without a hold each job gets a new printer. Within one, the first job makes it and sets
    // madeWhileHeld_, and the next jobs skip this block. If makePrinter() throws, the flag stays
    // false and the next job tries again.
    if (!held_ || !madeWhileHeld_) {
        makePrinter();
        madeWhileHeld_ = held_;
    }
    printer_->setDocName(QString::fromStdString(title_));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        throw PrinterError("the print job could not begin");
    }
    painter_->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter_->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    fontName_ = "Arial";
    fontSize_ = 10;
    applyFont();
}

void QtPrinter::makePrinter()
{
    // Asking the spooler for its default printer, and the printer for its settings, is what a job
    // costs most besides its pages: a held printer does it once per command.
    printer_.reset();
    if (pdfFile_.empty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) throw PrinterError("no usable default printer");
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdfFile_));
        printer_->setPageSize(QPageSize(QPageSize::A4));
    }
    // Replaces the resolution that HighResolution chose, so coordinates have one scale on paper
    // and in PDF: 300 units are one inch.
    printer_->setResolution(kResolution);
    printer_->setCreator(QStringLiteral("kordale"));
}

void QtPrinter::Hold()
{
    held_ = true;
    // A printer left from before the hold is not reused; the first job of the command looks it up
    // afresh.
    madeWhileHeld_ = false;
}

void QtPrinter::Release() { held_ = false; }

void QtPrinter::NewPage()
{
    // Called only for its check: it throws when no job is in progress.
    canvas();
    if (!printer_->newPage()) throw PrinterError("a new page could not begin");
}

void QtPrinter::EndDoc()
{
    QPainter& p = canvas();
    if (!p.end()) throw PrinterError("the print job could not end");
}

// 0 before the first printer is made. The printer outlives EndDoc(), so the size can still be read
// after a job.
int QtPrinter::PageWidth() const { return printer_ ? printer_->width() : 0; }

int QtPrinter::PageHeight() const { return printer_ ? printer_->height() : 0; }

// Outside a job the name is only stored, and the next BeginDoc() overwrites it with Arial, so a
// font has to be set after BeginDoc(). The same holds for the size.
void QtPrinter::SetFontName(const std::string& name)
{
    fontName_ = name;
    if (painter_ && painter_->isActive()) applyFont();
}

void QtPrinter::SetFontSize(int points)
{
    fontSize_ = points;
    if (painter_ && painter_->isActive()) applyFont();
}

void QtPrinter::Rectangle(int x1, int y1, int x2, int y2)
{
    // Like the original canvas, the right and bottom edges lie just inside the given corner.
    canvas().drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void QtPrinter::TextOut(int x, int y, const std::string& text)
{
    QPainter& p = canvas();
    // drawText() takes the baseline, so the ascent is added to the top edge: y = 100 with an
    // ascent of 40 draws at 140.
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), QString::fromStdString(text));
}

void QtPrinter::Line(int x1, int y1, int x2, int y2) { canvas().drawLine(x1, y1, x2, y2); }

QPainter& QtPrinter::canvas()
{
    if (!painter_ || !painter_->isActive()) throw PrinterError("no print job in progress");
    return *painter_;
}

void QtPrinter::applyFont()
{
    QFont f(QString::fromStdString(fontName_));
    // Qt accepts only positive point sizes; with 0 or less the font keeps its default size.
    if (fontSize_ > 0) f.setPointSize(fontSize_);
    painter_->setFont(f);
}
