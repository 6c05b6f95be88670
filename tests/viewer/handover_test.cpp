/*
 * Checks what HandOver sends to a running viewer's window and when it tries again, which depends
 * on the scripted send results and on the callback's answer.
 */
#include <gtest/gtest.h>

#include "tests/viewer/fake_window.h"
#include "viewer/viewer_main.h"

using namespace viewer;

TEST(HandOver, SendsTheWholeCommandLineCutTo499Characters)
{
    FakeClassWindows windows;
    // 22 characters, 600 and the closing quote make 623, so the cut at 499 falls inside the run of
    // t's and the quote is lost.
    std::string line = "readme.txt 0 0 10 10 \"" + std::string(600, 't') + "\"";
    HandOver(line, windows, [] { return true; });
    ASSERT_EQ(windows.sent.size(), 1u);
    EXPECT_EQ(windows.sent[0].className, "PAVOSCR");
    EXPECT_EQ(windows.sent[0].message, WM_VIEWERCMD);
    EXPECT_EQ(windows.sent[0].wParam, VIEWERCMD_TAG);
    EXPECT_EQ(windows.sent[0].text, line.substr(0, 499));
}

TEST(HandOver, LooksAgainWhileTheRunningViewerIsStillStarting)
{
    FakeClassWindows windows;
    windows.results = {SendResult::NoWindow, SendResult::NoWindow, SendResult::Handled};
    HandOver("close", windows, [] { return true; });
    EXPECT_EQ(windows.sent.size(), 3u);
}

TEST(HandOver, GivesUpWhenThereIsNoViewerToFind)
{
    FakeClassWindows windows;
    windows.results = {SendResult::NoWindow, SendResult::NoWindow};
    // The callback's false ends the search after the first miss, leaving the second result unused.
    HandOver("close", windows, [] { return false; });
    EXPECT_EQ(windows.sent.size(), 1u);  // nothing is sent, and the second start ends

    FakeClassWindows unanswered;
    unanswered.results = {SendResult::NoReply};
    HandOver("close", unanswered, [] { return true; });
    EXPECT_EQ(unanswered.sent.size(), 1u);  // sent once, never again
}
