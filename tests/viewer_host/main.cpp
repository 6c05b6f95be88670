// pavoscr_test_host LOG: listens as the window of class "PreviewWindow" in $XDG_RUNTIME_DIR and appends
// one line per message received to LOG ("KEYDOWN 0x41 0x001e0001"), answering each as the README's key
// hand-over protocol describes. Written from that description alone, so that it checks it.
#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>
#include <cstdio>
#include <memory>

// Returns 2 for a wrong call and 1 when it cannot listen; otherwise it runs its event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pavoscr_test_host LOG\n");
        return 2;
    }
    QString log = QString::fromLocal8Bit(argv[1]);
    QString name = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/PreviewWindow";
    // A socket file left by an earlier run that did not end cleanly would make listen fail.
    QLocalServer::removeServer(name);
    QLocalServer server;
    // Has to be set before listen, which creates the socket with these access rights.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name)) {
        std::fprintf(stderr, "cannot listen on %s\n", qPrintable(name));
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* s = server.nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            // Bytes wait here between reads. The buffer belongs to this connection alone and is
            // freed with the handler that holds it, when the socket is deleted.
            auto pending = std::make_shared<QByteArray>();
            QObject::connect(s, &QLocalSocket::readyRead, [s, log, pending] {
                QByteArray& buffer = *pending;
                buffer += s->readAll();
                // One read may bring half a message or several, so whole ones are taken off in a
                // loop and the rest stays for the next read.
                while (buffer.size() >= 16) {
                    auto at = [&](int i) { return qFromLittleEndian<quint32>(buffer.constData() + i); };
                    quint32 length = at(12);
                    // The header is four little-endian 32-bit numbers, the last being the length
                    // of the text after it: with 6 bytes of text, nothing is logged before 22
                    // bytes are there.
                    if (buffer.size() < qsizetype(16 + length)) return;
                    quint32 message = at(0);
                    QString kind = message == 0x100 ? "KEYDOWN" : message == 0x101 ? "KEYUP" : "OTHER";
                    QString line = QString("%1 0x%2 0x%3\n")
                                       .arg(kind)
                                       .arg(at(4), 2, 16, QChar('0'))
                                       .arg(at(8), 8, 16, QChar('0'));
                    buffer.remove(0, qsizetype(16 + length));
                    QFile f(log);
                    f.open(QIODevice::Append);
                    f.write(line.toLatin1());
                    // Closed before the answer goes out, so a sender that has its answer can
                    // already find the line in the log.
                    f.close();
                    s->write("\0", 1);
                    s->flush();
                }
            });
        }
    });
    std::fprintf(stdout, "listening\n");
    // Output to a pipe is buffered, and a script waiting for this line would not see it without
    // the flush.
    std::fflush(stdout);
    return app.exec();
}
