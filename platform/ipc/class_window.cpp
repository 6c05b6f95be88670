#include "platform/ipc/class_window.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include "platform/core/runtime_folder.h"

namespace ipc {
namespace {

// A peer that is alive but never answers must not hold this program forever.
constexpr int kReplyTimeoutMs = 30000;
constexpr int kConnectTimeoutMs = 2000;

void Put32(QByteArray& out, std::uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

std::uint32_t Get32(const QByteArray& in, int at)
{
    return qFromLittleEndian<std::uint32_t>(in.constData() + at);
}

}  // namespace

QByteArray EncodeMessage(const WireMessage& m)
{
    QByteArray out;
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
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &ClassWindowServer::OnConnection);
}

bool ClassWindowServer::Listen(std::string_view className)
{
    QString name = ClassServerName(className);
    if (name.isEmpty()) return false;
    // Only the holder of the instance lock listens, so a socket left here belongs to a dead process.
    QLocalServer::removeServer(name);
    return server_.listen(name);
}

void ClassWindowServer::Close() { server_.close(); }

void ClassWindowServer::OnConnection()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            bool bad = false;
            while (auto m = DecodeMessage(*buffer, bad)) {
                handler_(*m);
                socket->write(&kWireReply, 1);
                socket->flush();
            }
            if (bad) socket->abort();
        });
    }
}

SendResult ClassWindows::SendToClass(std::string_view className, std::uint32_t message, std::uint32_t wParam,
                                     std::intptr_t lParam, std::string_view text)
{
    QString name = ClassServerName(className);
    if (name.isEmpty()) return SendResult::NoWindow;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs)) return SendResult::NoWindow;
    socket.write(EncodeMessage({message, wParam, std::int32_t(lParam), std::string(text)}));
    socket.flush();

    QEventLoop loop;
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kReplyTimeoutMs, &loop, &QEventLoop::quit);
    if (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return socket.bytesAvailable() > 0 ? SendResult::Handled : SendResult::NoReply;
}

}  // namespace ipc
