#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ipc/iclass_windows.h"
#include "viewer/device_context.h"
#include "viewer/win_types.h"

namespace viewer {

enum class CursorShape { Wait, Arrow };

// What the window procedure asks of its own window.
class IViewerWindow {
public:
    virtual ~IViewerWindow() = default;
    // A device context of the window with its default font (the system font) selected.
    virtual std::unique_ptr<DeviceContext> GetDC() = 0;
    // The device context of the paint in progress.
    virtual DeviceContext& BeginPaint() = 0;
    virtual void EndPaint() = 0;
    virtual RECT GetClientRect() = 0;
    virtual LogFont SystemFont() = 0;
    virtual void SetScrollRange(int min, int max, bool redraw) = 0;
    virtual int SetScrollPos(int pos, bool redraw) = 0;
    virtual int GetScrollPos() = 0;
    virtual void InvalidateRect(bool erase) = 0;
    virtual void DestroyWindow() = 0;
    // Caption "PavoView", stop icon, one OK button; returns when it is dismissed.
    virtual void MessageBox(const std::string& text) = 0;
    virtual void SetCursor(CursorShape shape) = 0;
    virtual void PostQuitMessage(int exitCode) = 0;
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

using ipc::IClassWindows;
using ipc::SendResult;

// The viewer's two buffers come from here, so that a test can refuse them and see them released.
class IMemory {
public:
    virtual ~IMemory() = default;
    // A zero-filled block of `size` bytes; false when it cannot be had.
    virtual bool Allocate(std::vector<char>& block, std::size_t size) = 0;
    virtual void Release(std::vector<char>& block) = 0;
};

class HeapMemory : public IMemory {
public:
    bool Allocate(std::vector<char>& block, std::size_t size) override;
    void Release(std::vector<char>& block) override;
};

}  // namespace viewer
