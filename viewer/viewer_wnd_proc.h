/*
 * Declares the viewer's window procedure with the text, wrapped lines and scroll state that its
 * message handlers share. WM_CREATE must come first, as it fills what the others use.
 */
#pragma once

#include <string>
#include <vector>

#include "viewer/style_fonts.h"
#include "viewer/window_services.h"

namespace viewer {

constexpr std::size_t kMaxText = 32500;
constexpr const char* kHostClass = "PreviewWindow";

// The one viewer window's procedure and the state it keeps for the window's life.
class Viewer {
public:
    // The window, class windows and memory are kept as references and must outlive the viewer; the
    // file is not opened until WM_CREATE.
    Viewer(IViewerWindow& window, IClassWindows& windows, IMemory& memory, std::string TextFileName,
           bool FormatCodes);

    LRESULT ViewerWndProc(UINT message, WPARAM wParam, LPARAM lParam);

    int LineCount() const { return LineCount_; }
    int LineHeight() const { return LineHeight_; }
    int ScrollPos() const { return ScrollPos_; }
    int ScrollMax() const { return ScrollMax_; }
    const std::vector<char>& LineBuffer() const { return LineBuffer_; }

private:
    LRESULT OnCreate();
    bool LoadText();
    void WrapLines();
    int ScrollMaxFor(int clientHeight) const;
    void OnSize(int clientHeight);
    void OnPaint();
    void OnVScroll(WPARAM request, LPARAM thumb);
    void Fail(const char* text);
    void ReleaseBuffers();

    IViewerWindow& window_;
    IClassWindows& windows_;
    IMemory& memory_;
    std::string TextFileName_;
    bool FormatCodes_;
    StyleFonts StyleFonts_;

    std::vector<char> TextBuffer_;
    // Wrapped lines end to end, each closed by a zero byte; LineCount_ tells how many there are.
    std::vector<char> LineBuffer_;
    bool textHeld_ = false;
    // Also tells OnSize whether there are lines to compute a scroll range for.
    bool linesHeld_ = false;
    int LineCount_ = 0;
    int LineHeight_ = 1;
    int ClientHeight_ = 0;
    // In pixels, not lines, as is ScrollMax_.
    int ScrollPos_ = 0;
    int ScrollMax_ = 0;
};

}  // namespace viewer
