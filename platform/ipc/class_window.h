#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;

#include "platform/ipc/iclass_windows.h"

namespace ipc {

// One message on the wire: a header of four little-endian 32-bit values (message, wParam, lParam, text
// length) and then the text's bytes. The receiver answers with one byte once it has handled it.
struct WireMessage {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::int32_t lParam = 0;
    std::string text;
};

constexpr std::size_t kWireHeader = 16;
constexpr std::size_t kMaxWireText = 499;
constexpr char kWireReply = 0;

QByteArray EncodeMessage(const WireMessage& m);
// Takes one whole message off the front of `buffer`; nullopt while it is incomplete. `bad` is set when
// the header announces more text than any message may carry.
std::optional<WireMessage> DecodeMessage(QByteArray& buffer, bool& bad);

// The local server name of the window of a class: a socket path in the user's private runtime folder;
// empty without one.
QString ClassServerName(std::string_view className);

// Makes a top-level window of a class findable: listens while it exists and hands each message to the
// handler, replying once the handler has returned. The socket is the user's own (mode 0700).
class ClassWindowServer : public QObject {
public:
    using Handler = std::function<void(const WireMessage&)>;
    explicit ClassWindowServer(Handler handler, QObject* parent = nullptr);
    ~ClassWindowServer() override;
    bool Listen(std::string_view className);
    void Close();

private:
    struct Peer;
    void OnConnection();
    void OnReadable(const std::shared_ptr<Peer>& peer);
    static void DropLater(std::shared_ptr<Peer> peer);

    Handler handler_;
    int listener_ = -1;
    QByteArray path_;
    std::unique_ptr<QSocketNotifier> incoming_;
    std::map<int, std::shared_ptr<Peer>> peers_;
};

// The synchronous send: connects to the class's server, sends, and waits for the reply while still
// serving messages sent to this program's own windows.
class ClassWindows : public IClassWindows {
public:
    SendResult SendToClass(std::string_view className, std::uint32_t message, std::uint32_t wParam,
                           std::intptr_t lParam, std::string_view text) override;
};

}  // namespace ipc
