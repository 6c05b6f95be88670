/*
 * Checks how window messages are encoded to bytes and how they reach a window found by its class
 * name through a local socket. The first two tests work on byte buffers alone. The other two run a
 * ClassWindowServer and its senders in one process and look at the messages its callback has
 * collected.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "platform/ipc/class_window.h"
#include "viewer/win_types.h"

using namespace ipc;
using namespace viewer;

TEST(WireMessage, RoundTripsWholeMessagesOnly)
{
    QByteArray wire = EncodeMessage({WM_VIEWERCMD, VIEWERCMD_TAG, -2, "close"});
    // A 16-byte header comes before the 5 bytes of "close".
    ASSERT_EQ(wire.size(), 16 + 5);
    EXPECT_EQ(wire.left(4), QByteArray("\x19\x04\x00\x00", 4));  // 1049 little-endian
    QByteArray buffer = wire.left(10);
    // bad starts as true to prove that decoding clears it: ten bytes are less than a header, which
    // means an incomplete message, not a malformed one.
    bool bad = true;
    EXPECT_FALSE(DecodeMessage(buffer, bad));
    EXPECT_FALSE(bad);
    // With two messages in the buffer, each call must take just the first and leave the rest,
    // until the buffer is empty.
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
    // The encoder cuts 600 characters to 499.
    EXPECT_EQ(EncodeMessage({WM_VIEWERCMD, 0, 0, std::string(600, 'x')}).size(), 16 + 499);
    QByteArray buffer = EncodeMessage({WM_VIEWERCMD, 0, 0, ""});
    // The announced length is patched by hand, since the encoder would cut a longer text: 0xF4 +
    // 0x01 * 256 = 500, one more than the limit.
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

    // Declared before the server, whose callback refers to it, so that it is destroyed after the
    // server.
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

    // The server object still exists here; closing it is enough to make the class unreachable.
    server.Close();
    EXPECT_EQ(windows.SendToClass("TestClass", WM_KEYDOWN, 0x41, 1, {}), SendResult::NoWindow);
}

// The socket replaces whatever a dead process left in its place and is the user's alone; a peer that
// announces more text than a message holds is dropped, and the window goes on serving the others.
TEST(ClassWindows, OwnSocketAndMalformedPeersDropped)
{
    const QByteArray path = QFile::encodeName(ClassServerName("TestClass"));
    ASSERT_FALSE(path.isEmpty());
    // A plain file at the socket's path plays the leftover that Listen must replace.
    QFile stale(QString::fromLocal8Bit(path));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    std::vector<WireMessage> got;
    ClassWindowServer server([&](const WireMessage& m) { got.push_back(m); });
    ASSERT_TRUE(server.Listen("TestClass"));
    struct stat st {};
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const int peer = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The path is copied without its terminator; the zeroed structure supplies it.
    std::memcpy(a.sun_path, path.constData(), std::size_t(path.size()));
    ASSERT_EQ(::connect(peer, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    QByteArray wire = EncodeMessage({WM_VIEWERCMD, 0, 0, ""});
    wire[12] = char(0xF4);
    wire[13] = 0x01;  // 500 bytes of text announced
    // MSG_NOSIGNAL turns a send on a closed connection into an error instead of a signal that
    // would end the test binary.
    ASSERT_EQ(::send(peer, wire.constData(), std::size_t(wire.size()), MSG_NOSIGNAL), wire.size());
    char c = 1;
    // recv returns 0 once the other side has closed, and -1 while nothing is there yet. qWaitFor
    // processes Qt events between tries.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::recv(peer, &c, 1, MSG_DONTWAIT) == 0; }, 3000))
        << "the peer's connection is closed";
    ::close(peer);
    EXPECT_TRUE(got.empty());

    ClassWindows windows;
    // Same server as before the bad peer: it still answers, and a count of 1 shows that nothing of
    // the refused message came through.
    EXPECT_EQ(windows.SendToClass("TestClass", WM_KEYUP, 0x42, 7, {}), SendResult::Handled);
    EXPECT_EQ(got.size(), 1u);
    server.Close();
    // Close must also remove the socket file.
    EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(path)));
}
