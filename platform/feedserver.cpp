// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedserver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <array>

namespace {

// Serves a page, game data and control requests over HTTP, and pushes state to WebSocket viewers,
// all from the event loop without blocking. accept() wraps each socket in a Connection with a
// deadline, readRequest() parses and routes it, and answer() replies once and closes. A request
// for the live route leaves through upgrade() instead, which hands the socket to the WebSocket
// server; addViewer() later collects it. m_connections and m_viewers hold what is open, and drop()
// and removeViewer() take entries out before closing, so a repeated call does nothing.
const QString kGroup = QStringLiteral("emision");

// The overlay page's own files: nothing else is ever served from disk or
// the resources.
struct PageFile
{
    const char *path;
    const char *resource;
    const char *type;
};
// Paths are compared whole, never joined to a directory, so a request can only name one of these
// entries.
constexpr std::array<PageFile, 3> kPageFiles{{
    {"/", ":/feed/overlay.html", "text/html; charset=utf-8"},
    {"/overlay.js", ":/feed/overlay.js", "text/javascript; charset=utf-8"},
    {"/overlay.css", ":/feed/overlay.css", "text/css; charset=utf-8"},
}};

struct ControlRoute
{
    const char *path;
    FeedServer::Request request;
};
constexpr std::array<ControlRoute, 4> kControlRoutes{{
    {"/api/press/1", FeedServer::Request::Press1},
    {"/api/press/2", FeedServer::Request::Press2},
    {"/api/pause", FeedServer::Request::Pause},
    {"/api/resume", FeedServer::Request::Resume},
}};

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Content Too Large";
    case 421: return "Misdirected Request";
    case 426: return "Upgrade Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

// A resource that does not open gives an empty body.
QByteArray resourceText(const char *resource)
{
    QFile file(QString::fromLatin1(resource));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

FeedSettings FeedSettings::read(QSettings &settings)
{
    FeedSettings feed;
    settings.beginGroup(kGroup);
    feed.on = settings.value(QStringLiteral("emitir"), false).toBool();
    bool ok = false;
    const int port = settings.value(QStringLiteral("puerto"), 8410).toInt(&ok);
    // Text that is not a number, 0 or 70000 all fall back to 8410. The range is tested on the int,
    // before the cast could wrap a large number into a valid port.
    feed.port = ok && port > 0 && port <= 65535 ? quint16(port) : quint16(8410);
    feed.localNetwork = settings.value(QStringLiteral("redLocal"), false).toBool();
    // Keys from newKey() are plain ASCII, so the trip through Latin-1 text in both directions
    // loses nothing.
    feed.key = settings.value(QStringLiteral("clave")).toString().toLatin1();
    feed.textFiles = settings.value(QStringLiteral("archivosTexto"), false).toBool();
    settings.endGroup();
    return feed;
}

void FeedSettings::write(QSettings &settings) const
{
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("emitir"), on);
    settings.setValue(QStringLiteral("puerto"), int(port));
    settings.setValue(QStringLiteral("redLocal"), localNetwork);
    settings.setValue(QStringLiteral("clave"), QString::fromLatin1(key));
    settings.setValue(QStringLiteral("archivosTexto"), textFiles);
    settings.endGroup();
    // Writes to storage now instead of leaving it to a later pass of the event loop.
    settings.sync();
}

// Lives from accept() until drop(), upgrade() or stop() deletes it, and must be out of
// m_connections by then. Once answered is set, further input is ignored and the deadline covers
// the sending of the reply instead of the arrival of the request.
struct FeedServer::Connection
{
    QTcpSocket *socket = nullptr;
    QTimer deadline;
    bool answered = false;
};

FeedServer::FeedServer(QObject *parent)
    : QObject(parent)
{
}

FeedServer::~FeedServer()
{
    stop();
}

// 24 bytes are a multiple of 3, so Base64 gives exactly 32 characters with no padding. The array
// starts uninitialized because generate() overwrites every byte.
QByteArray FeedServer::newKey()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool FeedServer::sameKey(const QByteArray &a, const QByteArray &b)
{
    // Both hashed: the comparison runs over 32 bytes whatever the lengths.
    const QByteArray ha = QCryptographicHash::hash(a, QCryptographicHash::Sha256);
    const QByteArray hb = QCryptographicHash::hash(b, QCryptographicHash::Sha256);
    // Differences are gathered with OR and judged after the loop. Leaving at the first unequal
    // byte would make the time depend on where the hashes part.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < ha.size(); ++i)
        difference |= static_cast<unsigned char>(ha[i] ^ hb[i]);
    return difference == 0;
}

// The key and network choice are set before listening, so the first request already meets them. If
// listening fails, m_server is cleared again and isListening() and port() report a stopped server.
bool FeedServer::start(quint16 port, bool localNetwork, const QByteArray &key, QString *error)
{
    stop();
    m_key = key;
    m_localNetwork = localNetwork;
    m_server = std::make_unique<QTcpServer>();
    m_server->setMaxPendingConnections(m_limits.connections);
    const QHostAddress address = localNetwork ? QHostAddress(QHostAddress::Any) : QHostAddress(QHostAddress::LocalHost);
    if (!m_server->listen(address, port)) {
        if (error) {
            if (m_server->serverError() == QAbstractSocket::AddressInUseError)
                *error = tr("El puerto %1 ya lo usa otro programa. Elija otro puerto o cierre ese programa.").arg(port);
            else
                *error = tr("No se puede escuchar en el puerto %1: %2").arg(port).arg(m_server->errorString());
        }
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QTcpServer::newConnection, this, &FeedServer::accept);
    // This server never listens on a port itself; it only receives sockets from upgrade(). It must
    // exist before control returns to the event loop, where requests are handled.
    m_sockets = std::make_unique<QWebSocketServer>(QStringLiteral("Tavorin"), QWebSocketServer::NonSecureMode);
    m_sockets->setHandshakeTimeout(m_limits.requestMs);
    connect(m_sockets.get(), &QWebSocketServer::newConnection, this, &FeedServer::addViewer);
    return true;
}

// Each socket is disconnected from this object before abort(), whose signals would otherwise call
// removeViewer() or drop() and change the list being walked. viewersChanged is emitted once, at
// the end, when the lists are empty and the servers gone.
void FeedServer::stop()
{
    const bool hadViewers = !m_viewers.isEmpty();
    for (QWebSocket *viewer : std::as_const(m_viewers)) {
        viewer->disconnect(this);
        viewer->abort();
        delete viewer;
    }
    m_viewers.clear();
    for (Connection *connection : std::as_const(m_connections)) {
        connection->socket->disconnect(this);
        connection->socket->abort();
        delete connection->socket;
        delete connection;
    }
    m_connections.clear();
    // Handshakes under way belong to the WebSocket server, the sockets to
    // the TCP server: both go with them.
    m_sockets.reset();
    m_server.reset();
    if (hadViewers)
        Q_EMIT viewersChanged(0);
}

bool FeedServer::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 FeedServer::port() const
{
    return isListening() ? m_server->serverPort() : 0;
}

void FeedServer::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        // Over the limit the socket is cut without an HTTP answer. Viewers do not count here,
        // since upgrade() takes them off this list.
        if (m_connections.size() >= m_limits.connections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *connection = new Connection;
        connection->socket = socket;
        // Room for the largest header, the four bytes of the blank line and the largest body: 8192
        // + 4 + 1024 = 9220 by default. Less would leave a full-size request forever incomplete,
        // because it is peeked at and never consumed.
        socket->setReadBufferSize(m_limits.header + m_limits.body + 4);
        m_connections.append(connection);
        connection->deadline.setSingleShot(true);
        // The timer serves twice. The first expiry finds no answer and sends 408, which restarts
        // it; an expiry after an answer means the client has not finished taking it.
        connect(&connection->deadline, &QTimer::timeout, this, [this, connection] {
            if (connection->answered)
                drop(connection);
            else
                answer(connection, 408, "text/plain", "408\n");
        });
        connection->deadline.start(m_limits.requestMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { readRequest(connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] { drop(connection); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, connection] { drop(connection); });
        // Bytes that arrived before readyRead was connected may raise no further signal, so they
        // are read here.
        if (socket->bytesAvailable() > 0)
            readRequest(connection);
    }
}

// The pointer is only compared until it is found in the list, so a late call for a deleted
// connection is harmless. The socket uses deleteLater() because this often runs inside one of its
// own signals.
void FeedServer::drop(Connection *connection)
{
    if (!m_connections.removeOne(connection))
        return;
    connection->socket->disconnect(this);
    connection->socket->abort();
    connection->socket->deleteLater();
    delete connection;
}

// Only the first answer counts. Each line in extraHeaders must end with its own CRLF, since the
// blank line that closes the header follows directly.
void FeedServer::answer(Connection *connection, int status, const QByteArray &type, const QByteArray &body,
                        const QByteArray &extraHeaders)
{
    if (connection->answered)
        return;
    connection->answered = true;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    response += "Content-Type: " + type + "\r\n";
    response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    response += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n";
    response += extraHeaders;
    response += "\r\n";
    response += body;
    // The answer is left to the system: a client that does not take it is
    // dropped when the deadline comes, never waited on.
    connection->socket->write(response);
    // Closes only after the queued bytes have gone out. The restarted deadline gives the client a
    // full new period to take them.
    connection->socket->disconnectFromHost();
    connection->deadline.start(m_limits.requestMs);
}

// With the local network allowed, or with no Host given, everything passes. Otherwise the port is
// cut off first: "localhost:8410" becomes "localhost" and "[::1]:8410" becomes "[::1]". A bare
// "[::1]" ends in a bracket, so its last colon is kept as part of the address.
bool FeedServer::hostAllowed(const QByteArray &host) const
{
    if (m_localNetwork || host.isEmpty())
        return true;
    QByteArray name = host.trimmed().toLower();
    const qsizetype colon = name.lastIndexOf(':');
    if (colon >= 0 && !name.endsWith(']'))
        name.truncate(colon);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

// Runs again from the first byte whenever more data comes, so no parsing state is kept between
// calls. It peeks and never consumes, which is what lets upgrade() pass on a socket with its
// request intact.
void FeedServer::readRequest(Connection *connection)
{
    if (connection->answered)
        return;
    QTcpSocket *socket = connection->socket;
    const QByteArray data = socket->peek(socket->readBufferSize());
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    const auto fail = [&](int status) { answer(connection, status, "text/plain", QByteArray::number(status) + '\n'); };
    if (headEnd < 0) {
        if (data.size() > m_limits.header)
            fail(431);
        return; // not whole yet
    }
    if (headEnd > m_limits.header)
        return fail(431);
    const QList<QByteArray> lines = data.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // The split is on single spaces, so a doubled space makes a fourth, empty part and is refused.
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return fail(400);
    const QByteArray &method = requestLine[0];
    const QByteArray &target = requestLine[1];
    if (!target.startsWith('/'))
        return fail(400);
    // Only visible ASCII, 0x21 to 0x7e, may stand in the target.
    for (const char c : target) {
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            return fail(400);
    }
    QByteArray host, authorization, upgradeHeader;
    qsizetype contentLength = 0;
    bool chunked = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Refuses a line with no colon (-1) as well as one with an empty name (0).
        if (colon <= 0)
            return fail(400);
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "host") {
            host = value;
        } else if (name == "authorization") {
            authorization = value;
        } else if (name == "upgrade") {
            upgradeHeader = value.toLower();
        } else if (name == "transfer-encoding") {
            // Any transfer encoding is refused, whatever its value, because the end of the body is
            // worked out from Content-Length alone.
            chunked = true;
        } else if (name == "content-length") {
            bool ok = false;
            contentLength = value.toLongLong(&ok);
            if (!ok || contentLength < 0)
                return fail(400);
        }
    }
    if (chunked)
        return fail(400);
    if (contentLength > m_limits.body)
        return fail(413);
    // With the header ending at byte 100 and a length of 5, 109 bytes are needed: 100, the 4 of
    // the blank line and the 5. Until then the function leaves and waits for the next readyRead.
    if (data.size() < headEnd + 4 + contentLength)
        return; // the body is still coming
    // Stands before all routes, so the page and the state are held to it as well as the controls.
    if (!hostAllowed(host))
        return fail(421);

    const qsizetype query = target.indexOf('?');
    const QByteArray path = query < 0 ? target : target.left(query);
    const QByteArray allowGet = "Allow: GET\r\n";
    for (const PageFile &file : kPageFiles) {
        if (path != file.path)
            continue;
        if (method != "GET")
            return answer(connection, 405, "text/plain", "405\n", allowGet);
        return answer(connection, 200, file.type, resourceText(file.resource));
    }
    if (path == "/api/state" || path == "/partida.pgn") {
        if (method != "GET")
            return answer(connection, 405, "text/plain", "405\n", allowGet);
        if (path == "/api/state")
            return answer(connection, 200, "application/json", state ? state() : QByteArray("{}"));
        return answer(connection, 200, "application/x-chess-pgn; charset=utf-8", pgn ? pgn() : QByteArray());
    }
    if (path == "/api/live") {
        if (method != "GET")
            return answer(connection, 405, "text/plain", "405\n", allowGet);
        if (!upgradeHeader.contains("websocket"))
            return answer(connection, 426, "text/plain", "426\n", "Upgrade: websocket\r\n");
        // Checked here so that a plain HTTP answer is still possible. addViewer() checks again,
        // because several handshakes may be under way at once and not yet counted.
        if (m_viewers.size() >= m_limits.viewers)
            return fail(429);
        return upgrade(connection);
    }
    for (const ControlRoute &route : kControlRoutes) {
        if (path != route.path)
            continue;
        // The method is judged before the key, so a GET here gets 405 even without authorization.
        if (method != "POST")
            return answer(connection, 405, "text/plain", "405\n", "Allow: POST\r\n");
        const QByteArray scheme = "Bearer ";
        // The scheme's name is matched in either case, so "bearer" works too; the key after it
        // must match exactly.
        const bool bearer = authorization.size() > scheme.size()
            && authorization.left(scheme.size()).toLower() == scheme.toLower();
        const QByteArray given = bearer ? authorization.mid(scheme.size()).trimmed() : QByteArray();
        // An empty key opens nothing.
        if (!bearer || m_key.isEmpty() || !sameKey(given, m_key))
            return answer(connection, 401, "text/plain", "401\n", "WWW-Authenticate: Bearer\r\n");
        // An unset control counts as a refusal and gives 409. state() is asked after control(), so
        // the reply shows the result of the action.
        const bool acted = control && control(route.request);
        return answer(connection, acted ? 200 : 409, "application/json", state ? state() : QByteArray("{}"));
    }
    fail(404);
}

// Our slots are disconnected before the handover, so neither readRequest() nor drop() can touch
// the socket again. Deleting the Connection also stops its deadline; from here the WebSocket
// server's handshake timeout applies.
void FeedServer::upgrade(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    m_connections.removeOne(connection);
    socket->disconnect(this);
    delete connection;
    socket->setReadBufferSize(qint64{64} * 1024);
    // The request is still unread: the WebSocket server reads its handshake.
    m_sockets->handleConnection(socket);
}

void FeedServer::addViewer()
{
    while (m_sockets && m_sockets->hasPendingConnections()) {
        QWebSocket *viewer = m_sockets->nextPendingConnection();
        if (m_viewers.size() >= m_limits.viewers) {
            viewer->abort();
            viewer->deleteLater();
            continue;
        }
        // Taken over from the WebSocket server, so the viewer's life is governed by m_viewers and
        // stop(), not by that server's destruction.
        viewer->setParent(this);
        // Nothing here uses what a viewer sends, so small limits are enough and keep its messages
        // from taking up memory.
        viewer->setMaxAllowedIncomingFrameSize(1024);
        viewer->setMaxAllowedIncomingMessageSize(1024);
        m_viewers.append(viewer);
        connect(viewer, &QWebSocket::disconnected, this, [this, viewer] { removeViewer(viewer); });
        viewer->sendTextMessage(QString::fromUtf8(state ? state() : QByteArray("{}")));
        Q_EMIT viewersChanged(int(m_viewers.size()));
    }
}

void FeedServer::removeViewer(QWebSocket *viewer)
{
    if (!m_viewers.removeOne(viewer))
        return;
    viewer->disconnect(this);
    viewer->abort();
    viewer->deleteLater();
    Q_EMIT viewersChanged(int(m_viewers.size()));
}

// state() is asked once and the same text goes to all viewers. With none connected it is not asked
// at all.
void FeedServer::publish()
{
    if (m_viewers.isEmpty())
        return;
    const QString message = QString::fromUtf8(state ? state() : QByteArray("{}"));
    // removeViewer() changes m_viewers, so the loop walks a copy; Qt's implicit sharing makes that
    // cheap.
    const QList<QWebSocket *> viewers = m_viewers;
    for (QWebSocket *viewer : viewers) {
        // The backlog is measured before sending, so it may pass the limit by one message, and the
        // viewer is dropped at the next publish() if it has still not caught up.
        if (viewer->bytesToWrite() > m_limits.unsent)
            removeViewer(viewer); // it does not read: dropped, never waited on
        else
            viewer->sendTextMessage(message);
    }
}
