/*
 * Keeps print jobs in memory as lists of operations stamped with page and font. BeginDoc opens a
 * job, drawing and NewPage reach it through current(), and EndDoc closes it; outside that span
 * current() throws PrinterError.
 */
#include "tests/support/recording_printer.h"

// The pointers lead into ops, so they hold only until the job records another operation.
std::vector<const RecordingPrinter::Op*> RecordingPrinter::Job::texts() const
{
    std::vector<const Op*> r;
    for (const auto& op : ops)
        if (op.kind == Kind::Text) r.push_back(&op);
    return r;
}

std::vector<const RecordingPrinter::Op*> RecordingPrinter::Job::lines() const
{
    std::vector<const Op*> r;
    for (const auto& op : ops)
        if (op.kind == Kind::Line) r.push_back(&op);
    return r;
}

std::vector<std::string> RecordingPrinter::Job::textLines() const
{
    std::vector<std::string> r;
    for (const auto* op : texts()) r.push_back(op->text);
    return r;
}

void RecordingPrinter::BeginDoc()
{
    if (failBegin) throw PrinterError("no usable default printer");
    if (open_) throw PrinterError("a print job is already in progress");
    jobs.push_back(Job{title_, 1, false, {}});
    // The font starts over with each job, so one set before BeginDoc is lost.
    fontName_ = "Arial";
    fontSize_ = 10;
    open_ = true;
}

void RecordingPrinter::NewPage() { ++current().pages; }

void RecordingPrinter::EndDoc()
{
    current().ended = true;
    open_ = false;
}

RecordingPrinter::Job& RecordingPrinter::current()
{
    if (!open_) throw PrinterError("no print job in progress");
    return jobs.back();
}

void RecordingPrinter::add(Kind kind, int x1, int y1, int x2, int y2, const std::string& text)
{
    Job& job = current();
    // With failAtOp at 3, two operations are kept and the third throws unrecorded, leaving the job
    // open.
    if (failAtOp > 0 && static_cast<int>(job.ops.size()) + 1 == failAtOp)
        throw PrinterError("drawing failed");
    job.ops.push_back(Op{kind, job.pages, x1, y1, x2, y2, text, fontName_, fontSize_});
    if (kind == Kind::Text && onText) onText(job.ops.back());
}
