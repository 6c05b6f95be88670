#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/printing/printer.h"

// Records every job and canvas operation instead of printing; proves what was printed and what not.
// The page is 2395 x 3424 units, as A4 at 300 dpi on the test spooler, unless told otherwise.
class RecordingPrinter : public IPrinter {
public:
    enum class Kind { Rectangle, Text, Line };
    struct Op {
        Kind kind;
        int page;  // 1-based page of the job
        int x1, y1, x2, y2;
        std::string text;
        std::string fontName;
        int fontSize;
    };
    struct Job {
        std::string title;
        int pages = 0;
        bool ended = false;
        std::vector<Op> ops;

        std::vector<const Op*> texts() const;
        std::vector<const Op*> lines() const;
        // The texts in order, one per element.
        std::vector<std::string> textLines() const;
    };

    int width = 2395;
    int height = 3424;
    bool failBegin = false;
    // Throws on the n-th canvas operation of a job (1-based); 0: never.
    int failAtOp = 0;
    // Called at each text, e.g. to look at the cursor while the report runs.
    std::function<void(const Op&)> onText;

    std::vector<Job> jobs;

    void SetTitle(const std::string& title) override { title_ = title; }
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    int PageWidth() const override { return width; }
    int PageHeight() const override { return height; }

    void SetFontName(const std::string& name) override { fontName_ = name; }
    void SetFontSize(int points) override { fontSize_ = points; }
    void Rectangle(int x1, int y1, int x2, int y2) override { add(Kind::Rectangle, x1, y1, x2, y2, {}); }
    void TextOut(int x, int y, const std::string& text) override { add(Kind::Text, x, y, x, y, text); }
    void Line(int x1, int y1, int x2, int y2) override { add(Kind::Line, x1, y1, x2, y2, {}); }

private:
    Job& current();
    void add(Kind kind, int x1, int y1, int x2, int y2, const std::string& text);

    std::string title_;
    std::string fontName_ = "Arial";
    int fontSize_ = 10;
    bool open_ = false;
};
