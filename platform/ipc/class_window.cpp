/*
 * Passes short messages between programs of one user over Unix-domain stream sockets, each found
 * by a path made from a class name. The sending side connects, writes one encoded message and
 * waits in a nested event loop for a one-byte reply. The receiving side binds the path and is then
 * driven by socket notifiers: each connection becomes a Peer that gathers bytes until whole
 * messages can be decoded, handled and answered. Accepting and serving therefore need a running Qt
 * event loop.
 */
#include "platform/ipc/class_window.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>
#include <cerrno>
#include <cstring>

#include "platform/core/runtime_folder.h"

namespace ipc {
namespace {

// A peer that is alive but never answers must not hold this program forever.
constexpr int kReplyTimeoutMs = 30000;
// Bounds the summed pauses in Connect and each single wait in SendAll, where the time starts
// afresh whenever the peer takes some bytes.
constexpr int kConnectTimeoutMs = 2000;

void Put32(QByteArray& out, std::uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Does no bounds check: four bytes must exist from `at` on, which DecodeMessage ensures by waiting
// for the whole header.
std::uint32_t Get32(const QByteArray& in, int at)
{
    return qFromLittleEndian<std::uint32_t>(in.constData() + at);
}

// Plain Unix-domain sockets: Qt's local sockets would bring Qt Network and the libraries behind it
// into the viewer's start-up for this alone.
class Socket {
public:
    // Non-blocking, so a busy peer shows up as EAGAIN instead of stalling the thread. On failure
    // the descriptor is -1, which callers test through fd().
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    explicit Socket(int fd) : fd_(fd) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    // The caller must close the descriptor from here on; the -1 left behind keeps the destructor
    // from closing it.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::optional<sockaddr_un> AddressOf(const QByteArray& path)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The path must leave room for a terminating zero, supplied by the zeroed struct: where
    // sun_path has 108 bytes, 107 fit and 108 are refused.
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof a.sun_path) return std::nullopt;
    std::memcpy(a.sun_path, path.constData(), std::size_t(path.size()));
    return a;
}

bool Connect(int fd, const sockaddr_un& a)
{
    // A listener whose backlog is full refuses for now rather than blocking: try again for a while.
    for (int waited = 0;; waited += 10) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) return true;
        if (errno == EINTR) continue;
        // Only a full backlog is worth waiting for; a missing path or a dead listener fails at
        // once. Pauses of 10 ms up to 2000 allow at most 201 attempts.
        if (errno != EAGAIN || waited >= kConnectTimeoutMs) return false;
        ::poll(nullptr, 0, 10);
    }
}

bool SendAll(int fd, const QByteArray& bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        // The kernel may take only part of the bytes, hence `sent`. MSG_NOSIGNAL turns writing to
        // a closed peer into an error, where SIGPIPE would by default end the program.
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, kConnectTimeoutMs) <= 0) return false;
        } else if (n < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Appends what the peer has sent; false once it has closed its end or failed.
bool ReadAvailable(int fd, QByteArray& buffer)
{
    char chunk[1024];
    // Drains the socket before returning, so bytes sent just before the peer closed are in
    // `buffer` even when the result is false.
    for (;;) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            buffer.append(chunk, n);
        } else if (n == 0) {
            return false;
        } else if (errno != EINTR) {
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
    }
}

}  // namespace

// One accepted connection. Members are destroyed in reverse order, so the notifier is gone before
// the socket closes the descriptor it watches.
struct ClassWindowServer::Peer {
    explicit Peer(int fd) : socket(fd), notifier(fd, QSocketNotifier::Read) {}
    Socket socket;
    QSocketNotifier notifier;
    QByteArray buffer;
};

QByteArray EncodeMessage(const WireMessage& m)
{
    QByteArray out;
    // Longer text is cut to 499 bytes, so the announced length always passes the check in
    // DecodeMessage.
    std::string_view text = std::string_view(m.text).substr(0, kMaxWireText);
    Put32(out, m.message);
    Put32(out, m.wParam);
    Put32(out, std::uint32_t(m.lParam));
    Put32(out, std::uint32_t(text.size()));
    out.append(text.data(), qsizetype(text.size()));
    return out;
}

std::optional<WireMessage> DecodeMessage(QByteArray& buffer, bool& bad)
{
    bad = false;
    if (std::size_t(buffer.size()) < kWireHeader) return std::nullopt;
    std::uint32_t length = Get32(buffer, 12);
    if (length > kMaxWireText) {
        bad = true;
        return std::nullopt;
    }
    // A stream may deliver a message in pieces, so nothing is removed until all of it is there: a
    // text of 5 bytes needs 16 + 5 = 21.
    if (std::size_t(buffer.size()) < kWireHeader + length) return std::nullopt;
    WireMessage m;
    m.message = Get32(buffer, 0);
    m.wParam = Get32(buffer, 4);
    m.lParam = std::int32_t(Get32(buffer, 8));
    m.text.assign(buffer.constData() + kWireHeader, length);
    buffer.remove(0, qsizetype(kWireHeader + length));
    return m;
}

QString ClassServerName(std::string_view className)
{
    const auto folder = runtime_folder::RuntimeFolder();
    if (!folder) return {};
    return QString::fromLocal8Bit(*folder) + "/" +
           QString::fromLatin1(className.data(), qsizetype(className.size()));
}

ClassWindowServer::ClassWindowServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler))
{
}

ClassWindowServer::~ClassWindowServer() { Close(); }

bool ClassWindowServer::Listen(std::string_view className)
{
    // Listening again replaces the earlier name; if a later step fails, the server listens on
    // neither.
    Close();
    const QByteArray path = QFile::encodeName(ClassServerName(className));
    const auto address = AddressOf(path);
    if (!address) return false;
    // Only the holder of the instance lock listens, so a socket left here belongs to a dead process.
    ::unlink(path.constData());
    // Owns the descriptor until release() below, so the early returns close it.
    Socket listener;
    if (listener.fd() < 0 ||
        ::bind(listener.fd(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return false;
    // A connect before listen() is refused, so the mode is in force before the first peer can get
    // in.
    if (::chmod(path.constData(), S_IRWXU) != 0 || ::listen(listener.fd(), SOMAXCONN) != 0) {
        ::unlink(path.constData());
        return false;
    }
    path_ = path;
    listener_ = listener.release();
    incoming_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(incoming_.get(), &QSocketNotifier::activated, this, &ClassWindowServer::OnConnection);
    return true;
}

// Stops new connections only: peers already accepted stay in `peers_` and are still served.
void ClassWindowServer::Close()
{
    if (listener_ < 0) return;
    // The notifier goes first, as it must not watch a closed descriptor whose number may be given
    // out again.
    incoming_.reset();
    ::close(std::exchange(listener_, -1));
    ::unlink(path_.constData());
    path_.clear();
}

void ClassWindowServer::OnConnection()
{
    // Takes all waiting connections, ending when accept4 finds none on the non-blocking listener.
    for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        auto peer = std::make_shared<Peer>(fd);
        // Held weakly: a strong pointer kept in a connection of the peer's own notifier would keep
        // the peer alive for good.
        connect(&peer->notifier, &QSocketNotifier::activated, this, [this, weak = std::weak_ptr<Peer>(peer)] {
            if (auto p = weak.lock()) OnReadable(p);
        });
        peers_[fd] = std::move(peer);
    }
}

void ClassWindowServer::OnReadable(const std::shared_ptr<Peer>& peer)
{
    const bool open = ReadAvailable(peer->socket.fd(), peer->buffer);
    // The handler may run an event loop, or end this window and its server: `peer` stays alive.
    peer->notifier.setEnabled(false);
    const QPointer<ClassWindowServer> self(this);
    bool bad = false;
    // One read may bring several messages; they are handled in order, each answered before the
    // next.
    while (auto m = DecodeMessage(peer->buffer, bad)) {
        handler_(*m);
        SendAll(peer->socket.fd(), QByteArray(1, kWireReply));
        // If the handler destroyed this server, no member may be touched any more; DropLater is
        // static and needs none.
        if (!self) return DropLater(peer);
    }
    if (bad || !open) {
        // The entry is erased while the descriptor is still open, so its number cannot yet belong
        // to a newer peer.
        peers_.erase(peer->socket.fd());
        DropLater(peer);
    } else {
        peer->notifier.setEnabled(true);
    }
}

// A notifier is not deleted from inside its own signal: the peer goes once the event loop is back.
void ClassWindowServer::DropLater(std::shared_ptr<Peer> peer)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [keep = std::move(peer)] {}, Qt::QueuedConnection);
}

SendResult ClassWindows::SendToClass(std::string_view className, std::uint32_t message, std::uint32_t wParam,
                                     std::intptr_t lParam, std::string_view text)
{
    const auto address = AddressOf(QFile::encodeName(ClassServerName(className)));
    if (!address) return SendResult::NoWindow;
    Socket socket;
    if (socket.fd() < 0 || !Connect(socket.fd(), *address)) return SendResult::NoWindow;
    // lParam travels as 32 bits, so only values in that range arrive unchanged. The server has
    // been reached by now, so failures from here on are NoReply.
    if (!SendAll(socket.fd(), EncodeMessage({message, wParam, std::int32_t(lParam), std::string(text)})))
        return SendResult::NoReply;

    // The reply is waited for in an event loop, so that messages sent to this program's own windows
    // meanwhile are served.
    const auto answered = [&socket] {
        // Gives 1 for a reply, -1 for a closed or failed connection and 0 for nothing yet. The
        // byte is only peeked at and its value is not checked.
        char c;
        const ssize_t n = ::recv(socket.fd(), &c, 1, MSG_PEEK | MSG_DONTWAIT);
        return n > 0 ? 1 : n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) ? -1 : 0;
    };
    int state = answered();
    if (state == 0) {
        QEventLoop loop;
        QSocketNotifier readable(socket.fd(), QSocketNotifier::Read);
        QObject::connect(&readable, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        QTimer::singleShot(kReplyTimeoutMs, &loop, &QEventLoop::quit);
        // User input is held back until later, so a key or click cannot start another action in
        // the middle of a send; notifiers and timers still run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // The loop ends alike on a reply, a closed connection and the timeout, so the socket is
        // asked again.
        state = answered();
    }
    return state > 0 ? SendResult::Handled : SendResult::NoReply;
}

}  // namespace ipc
