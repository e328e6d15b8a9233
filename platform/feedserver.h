// SPDX-License-Identifier: GPL-3.0-or-later
// The live feed's server: a small HTTP server with a WebSocket route, for
// overlays, second screens and button decks. It knows no game: it serves
// what its three functions answer and announces what it is sent.
//
// Contract:
// - Nothing listens until start(); start() listens on 127.0.0.1 alone, or on
//   every address when the local network is allowed, and says why it could
//   not (a port in use is named as such). stop() and the destructor close
//   every connection at once, however many viewers there are, waiting for
//   none of them.
// - Routes, nothing else: GET / (the overlay page, with its query), GET of
//   the page's own files, GET /api/state (state()), GET /partida.pgn
//   (pgn()), GET /api/live upgraded to a WebSocket, and POST /api/press/1,
//   /api/press/2, /api/pause, /api/resume with "Authorization: Bearer
//   <key>". One request per connection; the connection closes after the
//   answer.
// - Every bad request gets a 4xx and changes nothing: 400 (a request that
//   cannot be read), 401 (no key or a wrong one; control() is not called),
//   404 (any other path, ".." included), 405 (a wrong method), 408 (not
//   whole within the time limit), 409 (control() refused: the game changed
//   nothing), 413 (a body over the limit), 421 (a Host other than the
//   loopback's while only the loopback listens), 426 (/api/live without an
//   upgrade), 429 (more connections or viewers than the limits), 431 (a
//   header over the limit).
// - The key is compared in a time that does not depend on where it differs.
// - A viewer gets state() at once and at every publish(); what it sends is
//   read and thrown away. A viewer or a client that does not read what it
//   is sent is dropped once that exceeds the limit: the server never waits
//   on a socket, so a viewer never delays a press or a tick.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSettings;
class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

// What the feed's window sets, stored with the program's settings.
struct FeedSettings
{
    bool on = false;            // "Emitir"
    quint16 port = 8410;
    bool localNetwork = false;  // "Permitir en la red local"
    QByteArray key;             // for the control requests; empty until made
    bool textFiles = false;     // "Escribir archivos de texto"

    static FeedSettings read(QSettings &settings);
    void write(QSettings &settings) const;
};

class FeedServer : public QObject
{
    Q_OBJECT

public:
    enum class Request { Press1, Press2, Pause, Resume };

    struct Limits
    {
        int connections = 64;            // HTTP requests being read or answered
        int viewers = 250;               // WebSocket viewers
        qsizetype header = qsizetype{8} * 1024;     // request line and headers
        qsizetype body = 1024;           // a request's body
        qsizetype unsent = qsizetype{256} * 1024;   // bytes a client has not taken yet
        int requestMs = 10000;           // to send a whole request and take the answer
    };

    explicit FeedServer(QObject *parent = nullptr);
    ~FeedServer() override;

    // Asked at each request; empty functions answer nothing (state "{}").
    std::function<QByteArray()> state;
    std::function<QByteArray()> pgn;
    std::function<bool(Request)> control;

    void setLimits(const Limits &limits) { m_limits = limits; }

    // Listens on port (0: any free port) with this key; false and *error
    // (a whole sentence) when it cannot. A running server is stopped first.
    bool start(quint16 port, bool localNetwork, const QByteArray &key, QString *error = nullptr);
    void stop();
    bool isListening() const;
    quint16 port() const;
    int viewerCount() const { return int(m_viewers.size()); }

    // Sends state() to every viewer.
    void publish();

    // A new random key, 32 characters of [A-Za-z0-9_-].
    static QByteArray newKey();
    // a == b, in a time that does not depend on their contents.
    static bool sameKey(const QByteArray &a, const QByteArray &b);

Q_SIGNALS:
    void viewersChanged(int count);

private:
    struct Connection;
    void accept();
    void readRequest(Connection *connection);
    void answer(Connection *connection, int status, const QByteArray &type, const QByteArray &body,
                const QByteArray &extraHeaders = {});
    void drop(Connection *connection);
    void upgrade(Connection *connection);
    void addViewer();
    void removeViewer(QWebSocket *viewer);
    bool hostAllowed(const QByteArray &host) const;

    Limits m_limits;
    std::unique_ptr<QTcpServer> m_server;
    std::unique_ptr<QWebSocketServer> m_sockets;
    QList<Connection *> m_connections;
    QList<QWebSocket *> m_viewers;
    QByteArray m_key;
    bool m_localNetwork = false;
};
