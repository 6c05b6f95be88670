/*
 * Stands in for the viewer's window, its memory and the windows it sends to, so that viewer code
 * can run without a real display. FakeWindow and FakeMemory write to an EventLog they hold by
 * reference; a test that gives both the same log can check the order of calls across the two.
 * FakeClassWindows keeps its own list of sends instead. Tests set the public fields to steer the
 * answers and read them back afterwards.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/viewer/fixed_device_context.h"
#include "viewer/window_services.h"

// Records, in one log, what the window procedure asks of its window, its memory and other windows.
struct EventLog {
    std::vector<std::string> events;
    void Add(std::string e) { events.push_back(std::move(e)); }
};

class FakeWindow : public viewer::IViewerWindow {
public:
    // The log is kept by reference, so it must outlive the window.
    explicit FakeWindow(EventLog& log, int clientWidth = 200, int clientHeight = 200)
        : client{0, 0, clientWidth, clientHeight}, log_(log)
    {
    }

    std::function<viewer::LRESULT(viewer::UINT, viewer::WPARAM, viewer::LPARAM)> proc;
    viewer::RECT client;
    int scrollPos = 0;
    int scrollMin = 0, scrollMax = 0;
    int invalidations = 0;
    bool destroyed = false;
    // Stays after EndPaint so that a test can look at the pixels; the next BeginPaint destroys it.
    std::unique_ptr<FixedDC> paintDc;
    int externalLeading = 0;

    std::unique_ptr<viewer::DeviceContext> GetDC() override
    {
        // An empty grid is enough for measuring, as extents depend on the selected font alone.
        return std::make_unique<FixedDC>(0, 0, externalLeading);
    }
    viewer::DeviceContext& BeginPaint() override
    {
        paintDc = std::make_unique<FixedDC>(client.right, client.bottom, externalLeading);
        return *paintDc;
    }
    void EndPaint() override {}
    viewer::RECT GetClientRect() override { return client; }
    viewer::LogFont SystemFont() override { return viewer::LogFont{"Fixed"}; }
    void SetScrollRange(int min, int max, bool) override
    {
        scrollMin = min;
        scrollMax = max;
        log_.Add("range " + std::to_string(min) + " " + std::to_string(max));
    }
    int SetScrollPos(int pos, bool) override
    {
        // The old position is returned and the new one is stored as given, without clamping it to
        // the range.
        int previous = scrollPos;
        scrollPos = pos;
        return previous;
    }
    int GetScrollPos() override { return scrollPos; }
    void InvalidateRect(bool) override { ++invalidations; }
    void DestroyWindow() override
    {
        // The flag is set before the procedure runs, so a DestroyWindow made while handling
        // WM_DESTROY returns here instead of recursing.
        if (destroyed) return;
        destroyed = true;
        log_.Add("destroy");
        if (proc) proc(viewer::WM_DESTROY, 0, 0);
    }
    void MessageBox(const std::string& text) override { log_.Add("box " + text); }
    void SetCursor(viewer::CursorShape s) override
    {
        log_.Add(s == viewer::CursorShape::Wait ? "wait" : "arrow");
    }
    void PostQuitMessage(int code) override { log_.Add("quit " + std::to_string(code)); }
    viewer::LRESULT DefWindowProc(viewer::UINT m, viewer::WPARAM w, viewer::LPARAM) override
    {
        log_.Add("default " + std::to_string(m) + " " + std::to_string(w));
        return 0;
    }

private:
    EventLog& log_;
};

class FakeMemory : public viewer::IMemory {
public:
    explicit FakeMemory(EventLog& log) : log_(log) {}
    // The allocation of this size fails.
    std::size_t failing = std::size_t(-1);

    bool Allocate(std::vector<char>& block, std::size_t size) override
    {
        if (size == failing) {
            log_.Add("refuse " + std::to_string(size));
            return false;
        }
        log_.Add("alloc " + std::to_string(size));
        block.assign(size, '\0');
        return true;
    }
    void Release(std::vector<char>& block) override
    {
        // Logged before the clear, which would make the size 0.
        log_.Add("release " + std::to_string(block.size()));
        block.clear();
    }

private:
    EventLog& log_;
};

class FakeClassWindows : public viewer::IClassWindows {
public:
    struct Sent {
        std::string className;
        viewer::UINT message;
        viewer::WPARAM wParam;
        viewer::LPARAM lParam;
        std::string text;
    };
    std::vector<Sent> sent;
    // Answers to the sends in turn; Handled once they are used up.
    std::vector<viewer::SendResult> results;
    viewer::SendResult SendToClass(std::string_view cls, viewer::UINT m, viewer::WPARAM w, viewer::LPARAM l,
                                   std::string_view text) override
    {
        sent.push_back({std::string(cls), m, w, l, std::string(text)});
        // The send is already in the list, so send n takes results[n - 1]; with two results the
        // third send gets Handled.
        return sent.size() <= results.size() ? results[sent.size() - 1] : viewer::SendResult::Handled;
    }
};
