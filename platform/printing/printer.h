#pragma once

#include <memory>
#include <stdexcept>
#include <string>

class QPainter;
class QPrinter;

// A failure of the printer or of its job; every operation of IPrinter may throw it.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The printer object and its canvas as the correction report uses them. Coordinates are device units
// (the printer's own dots, origin at the top-left corner of the printable area, y growing downwards).
// Texts are UTF-8.
class IPrinter {
public:
    virtual ~IPrinter() = default;

    // Job: the title is taken when the job begins; beginning it also begins its first page.
    virtual void SetTitle(const std::string& title) = 0;
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // The printable area; valid once the job has begun.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    // Canvas. The font starts as "Arial" 10 points, regular, default colour; the pen is solid black,
    // one unit wide, the brush solid white.
    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // The text's top-left corner at (x, y); never wrapped or clipped.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;

    // A command that prints several jobs holds the printer while it runs (PrinterHold), so that the
    // printer is looked up once for all of them. Each job stays a job of its own.
    virtual void Hold() {}
    virtual void Release() {}
};

// Holds the printer for the length of one command.
class PrinterHold {
public:
    explicit PrinterHold(IPrinter& printer) : printer_(printer) { printer_.Hold(); }
    ~PrinterHold() { printer_.Release(); }
    PrinterHold(const PrinterHold&) = delete;
    PrinterHold& operator=(const PrinterHold&) = delete;

private:
    IPrinter& printer_;
};

// QPrinter at 300 dots per inch. By default bound to the default CUPS printer ("no usable default
// printer" when there is none); with an output file it renders to PDF instead, without a spooler.
class QtPrinter : public IPrinter {
public:
    static constexpr int kResolution = 300;

    QtPrinter();
    explicit QtPrinter(std::string pdfFile);
    ~QtPrinter() override;

    void SetTitle(const std::string& title) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    int PageWidth() const override;
    int PageHeight() const override;

    void SetFontName(const std::string& name) override;
    void SetFontSize(int points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Line(int x1, int y1, int x2, int y2) override;

    void Hold() override;
    void Release() override;

private:
    QPainter& canvas();
    void applyFont();
    void makePrinter();

    std::string pdfFile_;
    std::string title_;
    std::string fontName_ = "Arial";
    int fontSize_ = 10;
    std::unique_ptr<QPrinter> printer_;
    // While held, the printer made by the command's first job serves its other jobs.
    bool held_ = false;
    bool madeWhileHeld_ = false;
    std::unique_ptr<QPainter> painter_;
};
