#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/win_types.h"

namespace viewer {

constexpr std::size_t kMaxFileName = 249;
constexpr std::size_t kMaxTitle = 255;
constexpr std::size_t kMaxHandOver = 499;
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

// What a first start reads from its command line.
struct ViewerCommandLine {
    std::string TextFileName;
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    std::string title;
    std::uint32_t style = WS_POPUP | WS_VSCROLL;
    bool FormatCodes = false;
    // Set by a "close" option word: the viewer ends at once, without a window.
    bool endNow = false;
};

// The first five characters are "close" in any case: a first start ends at once.
bool BeginsWithClose(std::string_view cmdLine);

// Reads the command line of a first start; the sizes are clamped to the frame.
ViewerCommandLine ParseCommandLine(std::string_view cmdLine);

// The part of a path after its last backslash, or the whole path; nothing is copied.
std::string_view BaseName(std::string_view path);

// The handed-over text is exactly "close", ignoring case.
bool IsCloseCommand(std::string_view text);

// Top-left corner of the 640 x 480 frame centred on a screen of the given size.
struct FramePoint {
    int x = 0;
    int y = 0;
};
FramePoint FrameOrigin(int screenWidth, int screenHeight);

}  // namespace viewer
