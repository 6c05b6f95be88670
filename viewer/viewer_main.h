#pragma once

#include <functional>
#include <string_view>

#include "viewer/window_services.h"

namespace viewer {

constexpr const char* kViewerClass = "PAVOSCR";

// A second start hands its command line to the running viewer's window, synchronously. The running
// viewer may still be starting, so the window is looked for again while `previousRunning` says it lives.
void HandOver(std::string_view cmdLine, IClassWindows& windows, const std::function<bool()>& previousRunning);

// The program's entry: a second start (`previousInstance`) only hands over its command line; a first
// start reads it, creates the window and runs the message loop. Every path returns 0.
int ViewerMain(bool previousInstance, std::string_view cmdLine, IClassWindows& windows, IMemory& memory,
               const std::function<bool()>& previousRunning);

}  // namespace viewer
