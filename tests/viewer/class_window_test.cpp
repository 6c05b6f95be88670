#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ipc/class_window.h"
#include "viewer/v_wintypes.h"

using namespace ipc;
using namespace viewer;

TEST(WireMessage, RoundTripsWholeMessagesOnly)
{
    QByteArray wire = EncodeMessage({WM_VIEWERCMD, VIEWERCMD_TAG, -2, "close"});
    ASSERT_EQ(wire.size(), 16 + 5);
    EXPECT_EQ(wire.left(4), QByteArray("\x19\x04\x00\x00", 4));  // 1049 little-endian
    QByteArray buffer = wire.left(10);
    bool bad = true;
    EXPECT_FALSE(DecodeMessage(buffer, bad));
    EXPECT_FALSE(bad);
    buffer = wire + EncodeMessage({WM_KEYDOWN, 0x41, 0x1E0001, ""});
    auto m = DecodeMessage(buffer, bad);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->message, WM_VIEWERCMD);
    EXPECT_EQ(m->wParam, VIEWERCMD_TAG);
    EXPECT_EQ(m->lParam, -2);
    EXPECT_EQ(m->text, "close");
    m = DecodeMessage(buffer, bad);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->wParam, 0x41u);
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(WireMessage, RefusesMoreTextThanAHandOverHolds)
{
    EXPECT_EQ(EncodeMessage({WM_VIEWERCMD, 0, 0, std::string(600, 'x')}).size(), 16 + 499);
    QByteArray buffer = EncodeMessage({WM_VIEWERCMD, 0, 0, ""});
    buffer[12] = char(0xF4);
    buffer[13] = 0x01;  // 500
    bool bad = false;
    EXPECT_FALSE(DecodeMessage(buffer, bad));
    EXPECT_TRUE(bad);
}

TEST(ClassWindows, SendsSynchronouslyToTheWindowOfAClassWhileItListens)
{
    ClassWindows windows;
    EXPECT_EQ(windows.SendToClass("TestClass", WM_KEYDOWN, 0x41, 1, {}), SendResult::NoWindow);

    std::vector<WireMessage> got;
    ClassWindowServer server([&](const WireMessage& m) { got.push_back(m); });
    ASSERT_TRUE(server.Listen("TestClass"));
    EXPECT_EQ(windows.SendToClass("TestClass", WM_VIEWERCMD, VIEWERCMD_TAG, 0, "close"), SendResult::Handled);
    // Handled before the send returned.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "close");
    EXPECT_EQ(windows.SendToClass("TestClass", WM_KEYUP, 0x42, 7, {}), SendResult::Handled);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].message, WM_KEYUP);
    EXPECT_EQ(got[1].lParam, 7);

    server.Close();
    EXPECT_EQ(windows.SendToClass("TestClass", WM_KEYDOWN, 0x41, 1, {}), SendResult::NoWindow);
}
