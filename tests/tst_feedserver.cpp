// SPDX-License-Identifier: GPL-3.0-or-later
// The live feed's server, over the loopback, with a real game behind it:
// the JSON through a game over HTTP and the WebSocket, the PGN header, the
// control requests with and without the key, and a table of bad requests,
// each answered with a 4xx or dropped, nothing changed, the server still
// serving. Every wait is bounded.
#include "feedgame.h"
#include "feedserver.h"
#include "game.h"
#include "livefeed.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QTest>
#include <QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWait = 5000; // the longest any answer is waited for, in ms

struct Answer
{
    int status = 0; // 0: the connection was dropped without an answer
    QByteArray headers, body;
};

// An answer without the HTTP/1.1 start or the blank line that ends the headers keeps status 0. The
// start is nine characters long, so in "HTTP/1.1 404 Not Found" the three from position 9 are
// "404". The status line stays part of headers; the body starts after the four bytes of the blank
// line.
Answer parse(const QByteArray &raw)
{
    Answer answer;
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (!raw.startsWith("HTTP/1.1 ") || end < 0)
        return answer;
    answer.status = raw.mid(9, 3).toInt();
    answer.headers = raw.left(end);
    answer.body = raw.mid(end + 4);
    return answer;
}

// Sends raw bytes and reads until the server closes.
Answer exchange(quint16 port, const QByteArray &raw)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // qWaitFor() keeps this thread's event loop turning, which the server, made on the same
    // thread, needs to take the connection and answer. A connection that doesn't come up in time
    // gives status 0, like a dropped one.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, kWait))
        return {};
    socket.write(raw);
    QByteArray got;
    (void)QTest::qWaitFor([&] {
        // The end of the answer is told by the closed connection, not by a Content-Length. If the
        // server keeps it open, the wait runs out and whatever has come is parsed.
        got += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, kWait);
    // Takes the bytes that arrived between the last read in the loop and the close.
    got += socket.readAll();
    return parse(got);
}

QByteArray get(const QByteArray &path)
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

// A null authorization leaves the header out, while an empty one that isn't null would send it
// without a value. That is why the test is isNull() and not isEmpty().
QByteArray post(const QByteArray &path, const QByteArray &authorization)
{
    QByteArray raw = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n";
    if (!authorization.isNull())
        raw += "Authorization: " + authorization + "\r\n";
    return raw + "\r\n";
}

// The upgrade request as raw bytes, for tests that go on to send what QWebSocket would not
// produce, or that want the bare HTTP status. The key can be fixed because the tests look at the
// status and not at the accept value computed from it.
QByteArray handshake(quint16 port)
{
    return "GET /api/live HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
        + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
          "Sec-WebSocket-Version: 13\r\n\r\n";
}

// As long as a key from newKey(), 32 characters. init() gives it to the server, and the control
// rows send it whole, cut or lengthened.
const QByteArray kKey = "clave-de-prueba-0123456789abcdef";

// A viewer's messages, as JSON.
struct Viewer
{
    QWebSocket socket;
    QList<QJsonObject> messages;
    // The handler is connected before the socket opens, so the state sent on connecting is not
    // missed. It holds this, so a Viewer must stay where it was built; tests with several keep
    // them behind unique_ptr.
    explicit Viewer(quint16 port)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString &text) {
            // Text that isn't a JSON object is appended as an empty one, so the number of messages
            // stays right whatever they hold.
            messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        socket.open(QUrl(u"ws://127.0.0.1:%1/api/live"_s.arg(port)));
    }
};

} // namespace

class TestFeedServer : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> m_game;
    std::unique_ptr<LiveFeed> m_feed;
    std::unique_ptr<FeedServer> m_server;
    quint16 m_port = 0;

    // Asks over HTTP as a client would, not through m_feed. Any status but 200 gives an empty
    // object, whose fields then read as defaults.
    QJsonObject state()
    {
        const Answer answer = exchange(m_port, get("/api/state"));
        if (answer.status != 200)
            return {};
        return QJsonDocument::fromJson(answer.body).object();
    }

    // What a bad request may not change.
    QList<qint64> look() const
    {
        // Taken before and after a request and compared as a whole. The feed's sequence number is
        // among the values, so a change the feed counted shows even where clocks, turn and moves
        // look the same.
        return {qint64(m_game->runState()), m_game->runningSide(), m_game->turn(), m_game->hundredthsLeft(1),
                m_game->hundredthsLeft(2), m_game->movesDone(1), m_game->movesDone(2), m_feed->seq()};
    }

private Q_SLOTS:
    // Builds game, feed and server in that order, since the feed holds on to the game and the
    // server's callbacks reach both. Each test and data row gets a fresh set on a port of its own.
    void init()
    {
        m_game = std::make_unique<Game>();
        feedgame::setUp(*m_game, 180, 2);
        m_game->setNames(u"Ana"_s, u"Luis"_s);
        m_feed = std::make_unique<LiveFeed>(*m_game);
        m_server = std::make_unique<FeedServer>();
        // Wired as the program wires them.
        m_server->state = [this] { return m_feed->stateJson(); };
        m_server->pgn = [this] { return m_feed->pgnHeaderText(); };
        m_server->control = [this](FeedServer::Request request) {
            // The two Request enumerations are matched by number, so their values must stay in
            // step: a request inserted in just one of them would make the server ask the game for
            // something else.
            return LiveFeed::control(*m_game, LiveFeed::Request(int(request)));
        };
        connect(m_feed.get(), &LiveFeed::changed, m_server.get(), &FeedServer::publish);
        FeedServer::Limits limits;
        // One second for a request to be complete keeps the rows that expect a 408 well inside
        // kWait. Three viewers are few enough for viewerLimit() to fill.
        limits.requestMs = 1000;
        limits.viewers = 3;
        m_server->setLimits(limits);
        QString error;
        // Port 0 lets the system pick a free one, so tests don't collide with each other or with a
        // running program. The number is known only after start(), hence port() below.
        QVERIFY2(m_server->start(0, false, kKey, &error), qPrintable(error));
        m_port = m_server->port();
        QVERIFY(m_port != 0);
        // Delivers what the set-up left in the event queue, so it doesn't reach a viewer later as
        // a message the test would count.
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        // The reverse of the building order: the server goes while the feed and game its callbacks
        // use still exist, and the feed before the game it refers to.
        m_server.reset();
        m_feed.reset();
        m_game.reset();
    }

    // One viewer stays connected through a whole game. After each step the message pushed to it
    // and the state asked for over HTTP are both compared with the game itself, so the two ways
    // can't drift apart.
    void throughAGame()
    {
        Viewer viewer(m_port);
        // The first message comes on connecting, with nothing changed in the game.
        QVERIFY(QTest::qWaitFor([&] { return viewer.messages.size() == 1; }, kWait));
        QCOMPARE(viewer.messages[0][u"state"_s].toString(), u"notStarted"_s);
        QCOMPARE(viewer.messages[0][u"players"_s][0][u"name"_s].toString(), u"Ana"_s);

        // Each step: what the game does, then the state and the side whose clock runs.
        struct Step
        {
            const char *what;
            std::function<void()> act;
            const char *state;
            int running;
        };
        Game &game = *m_game;
        // The steps build on one another and can't be reordered. The press by 1 starts 2's clock
        // and the move passes it to 1. The undo during the pause gives the turn back, which is why
        // the resume runs 2 and not 1.
        const std::vector<Step> steps{
            {"start", [&] { game.pressButton(1); }, "running", 2},
            {"a move", [&] { feedgame::move(game, 300); }, "running", 1},
            {"pause", [&] { game.pause(); }, "paused", 0},
            {"undo", [&] { game.undo(); }, "paused", 0},
            {"adjustment", [&] {
                 // Two seconds for side 2 let the flag step run it out: its 300 ticks are three
                 // seconds. That step too may bring just one message, so neither the ticks before
                 // the fall nor those after it are pushed.
                 Adjustment a;
                 a.time1 = {1, 0};
                 a.time2 = {0, 2};
                 game.adjust(a);
             }, "paused", 0},
            {"names", [&] { game.setNames(u"Eva"_s, u"Luis"_s); }, "paused", 0},
            {"resume", [&] { game.resume(); }, "running", 2},
            {"flag", [&] { for (int t = 0; t < 300; ++t) game.tick(2); }, "flagFallen", 0},
            {"set-up", [&] { feedgame::setUp(game, 60, 0); }, "notStarted", 0},
        };
        for (const Step &step : steps) {
            // Counted before the step acts, as the message may arrive as soon as the event loop
            // turns.
            const int before = int(viewer.messages.size());
            step.act();
            QVERIFY2(QTest::qWaitFor([&] { return viewer.messages.size() == before + 1; }, kWait), step.what);
            // The wait above ends at the first message; these 20 ms give a second one the time to
            // show up and fail the check.
            QTest::qWait(20);
            QVERIFY2(viewer.messages.size() == before + 1, step.what); // once per change
            const QJsonObject pushed = viewer.messages.last();
            const QJsonObject asked = state();
            for (const QJsonObject &s : {pushed, asked}) {
                QVERIFY2(s[u"seq"_s].toInteger() == m_feed->seq(), step.what);
                QVERIFY2(s[u"state"_s].toString() == QLatin1String(step.state), step.what);
                for (int n = 1; n <= 2; ++n) {
                    const QJsonObject p = s[u"players"_s][n - 1].toObject();
                    // Hundredths to milliseconds: 17950 hundredths are 179500 ms.
                    QVERIFY2(p[u"remainingMs"_s].toInt() == game.hundredthsLeft(n) * 10, step.what);
                    // With 0 in the step neither side matches, so both players must say false.
                    QVERIFY2(p[u"running"_s].toBool() == (step.running == n), step.what);
                    QVERIFY2(p[u"name"_s].toString() == game.playerName(n), step.what);
                    QVERIFY2(p[u"moves"_s].toInt() == game.movesDone(n), step.what);
                }
            }
        }
        // The names are no part of the set-up: the name changed during the pause is still there
        // after the new game.
        QCOMPARE(viewer.messages.last()[u"players"_s][0][u"name"_s].toString(), u"Eva"_s);
    }

    void pgnHeader()
    {
        m_game->pressButton(1);
        // Side 2 moves first, so Luis is White. From 180 s, with the 2 s increment and 2.5 s
        // spent, 179.5 s are left, written without the fraction as 0:02:59. Black is now to move
        // and has its increment already: 182 s, or 0:03:02.
        feedgame::move(*m_game, 250);
        const Answer answer = exchange(m_port, get("/partida.pgn"));
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.headers.contains("Content-Type: application/x-chess-pgn"));
        const QString pgn = QString::fromUtf8(answer.body);
        // The ReferenceTime line is matched up to the side; what follows it is not checked. The
        // other lines are compared in full.
        for (const QString &line : {u"[White \"Luis\"]"_s, u"[Black \"Ana\"]"_s, u"[TimeControl \"180+2\"]"_s,
                                    u"[WhiteClock \"0:02:59\"]"_s, u"[BlackClock \"0:03:02\"]"_s,
                                    u"[Clock \"B/0:03:02\"]"_s, u"[ReferenceTime \"B/"_s})
            QVERIFY2(pgn.contains(line), qPrintable(line + u" in\n"_s + pgn));
    }

    // In the rows with the right key the game decides, 200 or 409; in the others the request must
    // end at 401 before it reaches the game.
    void control_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("authorization"); // null: none
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("running"); // after it; the game starts with 2 running
        QTest::newRow("a move") << QByteArray("/api/press/2") << "Bearer " + kKey << 200 << 1;
        // The scheme's name may come in either case; the key itself is sent exactly.
        QTest::newRow("the scheme in small letters") << QByteArray("/api/press/2") << "bearer " + kKey << 200 << 1;
        QTest::newRow("a pause") << QByteArray("/api/pause") << "Bearer " + kKey << 200 << 0;
        QTest::newRow("out of turn") << QByteArray("/api/press/1") << "Bearer " + kKey << 409 << 2;
        QTest::newRow("a resume of a running game") << QByteArray("/api/resume") << "Bearer " + kKey << 409 << 2;
        QTest::newRow("no key") << QByteArray("/api/press/2") << QByteArray() << 401 << 2;
        QTest::newRow("a wrong key") << QByteArray("/api/press/2") << QByteArray("Bearer otra") << 401 << 2;
        // This row and the next guard the comparison's length: a check of the common part alone
        // would let a shortened or a lengthened key through.
        QTest::newRow("the key cut short") << QByteArray("/api/pause") << "Bearer " + kKey.chopped(1) << 401 << 2;
        QTest::newRow("the key and more") << QByteArray("/api/pause") << "Bearer " + kKey + "x" << 401 << 2;
        QTest::newRow("an empty key") << QByteArray("/api/pause") << QByteArray("Bearer ") << 401 << 2;
        QTest::newRow("the key as a password") << QByteArray("/api/pause") << "Basic " + kKey.toBase64() << 401 << 2;
    }
    void control()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, authorization);
        QFETCH(int, status);
        // Player 1's press sets 2's clock going, so a press by 2 is in turn and one by 1 is not.
        m_game->pressButton(1);
        QCOMPARE(m_game->runningSide(), 2);
        const QList<qint64> before = look();
        const Answer answer = exchange(m_port, post(path, authorization));
        QCOMPARE(answer.status, status);
        QTEST(m_game->runningSide(), "running");
        // The event queue is emptied first, so a change that a refused request had merely put off
        // would still show in look().
        if (status != 200) {
            QCoreApplication::processEvents();
            QCOMPARE(look(), before);
        }
        // A 401 has to name the scheme it wants. The other answers, the 409 as well as the 200,
        // carry the feed's current sequence number, so a client whose request came out of turn
        // still learns where the game stands.
        if (status == 401)
            QVERIFY(answer.headers.contains("WWW-Authenticate: Bearer"));
        else
            QCOMPARE(QJsonDocument::fromJson(answer.body).object()[u"seq"_s].toInteger(), m_feed->seq());
    }

    void badRequests_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("status"); // 0: dropped
        QTest::newRow("an unknown path") << get("/admin") << 404;
        QTest::newRow("a file beside the page's") << get("/overlay.html") << 404;
        // The request goes out as raw bytes, so no client library tidies the dots away before the
        // server sees them.
        QTest::newRow("..") << get("/../../etc/passwd") << 404;
        QTest::newRow(".. after a page file") << get("/overlay.js/../../etc/passwd") << 404;
        QTest::newRow(".. escaped") << get("/%2e%2e/%2e%2e/etc/passwd") << 404;
        QTest::newRow("a path of the system") << get("/etc/passwd") << 404;
        // The form of a path into Qt's resources, which must not open one by way of the URL.
        QTest::newRow("a resource's path") << get("/:/feed/overlay.js") << 404;
        QTest::newRow("a target that is no path") << get("http://127.0.0.1/") << 400;
        QTest::newRow("a wrong method on the page") << QByteArray("DELETE / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") << 405;
        QTest::newRow("a control request by GET") << get("/api/press/1") << 405;
        QTest::newRow("a POST of the state") << post("/api/state", "Bearer " + kKey) << 405;
        QTest::newRow("a huge header")
            << "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Relleno: " + QByteArray(20000, 'a') + "\r\n\r\n" << 431;
        // No blank line ever comes, so the limit has to act on the bytes received so far. Waiting
        // for the end of the headers would give the 408 of a slow request instead.
        QTest::newRow("a huge header never ended") << "GET / HTTP/1.1\r\nX: " + QByteArray(100000, 'a') << 431;
        // Refused on the announced length alone, as no byte of the body is sent. The right key is
        // there so that the answer is about the size and not a 401.
        QTest::newRow("a huge body announced")
            << "POST /api/pause HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + kKey
                + "\r\nContent-Length: 100000000\r\n\r\n" << 413;
        QTest::newRow("a huge body sent")
            << "POST /api/pause HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + kKey
                + "\r\nContent-Length: 5000\r\n\r\n" + QByteArray(5000, 'x') << 413;
        // Sent without a key and yet answered with 400: the form of the request is judged before
        // the right to make it. The same holds for the row below.
        QTest::newRow("a body by chunks")
            << QByteArray("POST /api/pause HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
            << 400;
        QTest::newRow("a length that is no number")
            << QByteArray("POST /api/pause HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: -5\r\n\r\n") << 400;
        // The explicit size keeps what follows the first zero byte; built from the literal alone,
        // the array would end after four bytes.
        QTest::newRow("garbage") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 16) << 400;
        QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << 400;
        QTest::newRow("HTTP/2 spoken at once") << QByteArray("PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n") << 400;
        QTest::newRow("a header without a colon") << QByteArray("GET / HTTP/1.1\r\nHost 127.0.0.1\r\n\r\n") << 400;
        // The connection does come over the loopback, but the name in Host is not one the server
        // answers to.
        QTest::newRow("a foreign host") << QByteArray("GET /api/state HTTP/1.1\r\nHost: evil.example\r\n\r\n") << 421;
        QTest::newRow("the live feed without an upgrade") << get("/api/live") << 426;
        // These last two rows take about a second each: the server answers 408 once the time
        // init() allows for a request is over.
        QTest::newRow("a request never finished") << QByteArray("GET /api/state HTTP/1.1\r\nHost: 127") << 408;
        QTest::newRow("nothing at all") << QByteArray() << 408;
    }
    void badRequests()
    {
        QFETCH(QByteArray, raw);
        // The game is under way, so a pause that got through would change the run state and show
        // in look().
        m_game->pressButton(1);
        const QList<qint64> before = look();
        const Answer answer = exchange(m_port, raw);
        // The column holds 0 for a dropped connection, the same value parse() leaves when no
        // answer came.
        QTEST(answer.status, "status");
        QCoreApplication::processEvents();
        QCOMPARE(look(), before);
        QCOMPARE(state()[u"seq"_s].toInteger(), m_feed->seq()); // still serving
    }

    void pageFiles_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("holds");
        // The page must mention its script, the script the live feed's path, so these rows also
        // check that the pieces refer to each other.
        QTest::newRow("the page") << QByteArray("/") << QByteArray("text/html") << QByteArray("/overlay.js");
        // The query plays no part in choosing the file: the same page is served with it as
        // without.
        QTest::newRow("the page for a chroma key") << QByteArray("/?fondo=verde&vista=tiempos")
                                                   << QByteArray("text/html") << QByteArray("/overlay.css");
        QTest::newRow("its script") << QByteArray("/overlay.js") << QByteArray("text/javascript")
                                    << QByteArray("/api/live");
        QTest::newRow("its style") << QByteArray("/overlay.css") << QByteArray("text/css")
                                   << QByteArray("transparent");
    }
    void pageFiles()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, holds);
        const Answer answer = exchange(m_port, get(path));
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.headers.contains("Content-Type: " + type));
        QVERIFY(answer.body.contains(holds));
    }

    // Garbage after the handshake, or a message over the limit: the viewer
    // is dropped, the others keep their feed.
    void garbageOnTheWebSocket_data()
    {
        QTest::addColumn<QByteArray>("garbage");
        QTest::addColumn<bool>("dropped"); // else read and thrown away
        QTest::newRow("no frame at all") << QByteArray("hola, esto no es un marco\r\n\r\n") << true;
        QTest::newRow("a frame too long")
            << (QByteArray("\x81\xff", 2) + QByteArray(8, '\x7f') + QByteArray(64, 'a')) << true;
        // Here too the size is given, because the bytes include zeros at which a plain literal
        // would end.
        QTest::newRow("a reserved opcode") << QByteArray("\x83\x80\x00\x00\x00\x00", 6) << true;
        // These last two rows keep their connection: the server reads what they send, does nothing
        // with it and still counts them as viewers.
        QTest::newRow("an unmasked frame") << QByteArray("\x81\x05hello", 7) << false;
        QTest::newRow("a masked text") << QByteArray("\x81\x82\x01\x02\x03\x04\x6b\x6b", 8) << false;
    }
    void garbageOnTheWebSocket()
    {
        QFETCH(QByteArray, garbage);
        Viewer good(m_port);
        QVERIFY(QTest::qWaitFor([&] { return good.messages.size() == 1; }, kWait));
        // A plain TCP socket, since QWebSocket would send well-formed frames. It makes the
        // handshake by hand and then writes the row's bytes as they are.
        QTcpSocket bad;
        bad.connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(QTest::qWaitFor([&] { return bad.state() == QAbstractSocket::ConnectedState; }, kWait));
        bad.write(handshake(m_port));
        QByteArray got;
        // What has come is gathered until the blank line, as the reply to the handshake may arrive
        // in pieces.
        QVERIFY(QTest::qWaitFor([&] { got += bad.readAll(); return got.contains("\r\n\r\n"); }, kWait));
        QVERIFY(got.startsWith("HTTP/1.1 101"));
        // The reply can be read here before the server has counted the viewer, so the count is
        // waited for and not just compared.
        QVERIFY(QTest::qWaitFor([&] { return m_server->viewerCount() == 2; }, kWait));
        const QList<qint64> before = look();
        bad.write(garbage);
        QFETCH(bool, dropped);
        // A drop can be waited for, its absence can't: the other rows allow 100 ms in which a drop
        // would show, then check the count.
        if (dropped)
            QVERIFY(QTest::qWaitFor([&] { return m_server->viewerCount() == 1; }, kWait));
        else
            QTest::qWait(100);
        QCOMPARE(m_server->viewerCount(), dropped ? 1 : 2);
        QCOMPARE(look(), before);
        m_game->pressButton(1);
        // The first message was the state on connecting, the second is the press just made, so the
        // well-behaved viewer's feed survived the other's garbage.
        QVERIFY(QTest::qWaitFor([&] { return good.messages.size() == 2; }, kWait));
    }

    void aMessageOverTheLimit()
    {
        Viewer loud(m_port);
        QVERIFY(QTest::qWaitFor([&] { return loud.messages.size() == 1; }, kWait));
        // A well-formed message, refused for its length alone; the short masked text in the rows
        // above leaves its sender connected.
        loud.socket.sendTextMessage(QString(5000, u'a'));
        QVERIFY(QTest::qWaitFor([&] { return m_server->viewerCount() == 0; }, kWait));
    }

    // A viewer that takes nothing is dropped once what waits for it passes
    // the limit; the one that reads keeps every message.
    void aViewerThatNeverReads()
    {
        // A fresh Limits replaces those of init() as a whole, so the request time and the number
        // of viewers go back to their defaults here.
        FeedServer::Limits limits;
        limits.unsent = qsizetype{64} * 1024;
        m_server->setLimits(limits);
        // 60014 bytes in all: one message fits under the limit of 65536, two waiting together,
        // 120028, do not. Some data also rests in the system's buffers, so it can take more than
        // two to reach it.
        QByteArray big = "{\"relleno\":\"" + QByteArray(60000, 'a') + "\"}";
        m_server->state = [&big] { return big; };
        Viewer reader(m_port);
        QVERIFY(QTest::qWaitFor([&] { return reader.messages.size() == 1; }, kWait));
        QTcpSocket stuck;
        stuck.setReadBufferSize(1); // it reads a byte and no more
        stuck.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        stuck.connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(QTest::qWaitFor([&] { return stuck.state() == QAbstractSocket::ConnectedState; }, kWait));
        stuck.write(handshake(m_port));
        // The count tells that the handshake is done, since this socket can't be expected to read
        // the reply.
        QVERIFY(QTest::qWaitFor([&] { return m_server->viewerCount() == 2; }, kWait));
        int published = 0;
        // The pause of a millisecond lets the event loop move the data. The bound of 2000 ends the
        // loop if the viewer isn't dropped, and the check of the count below then fails.
        while (m_server->viewerCount() == 2 && published < 2000) {
            m_server->publish();
            ++published;
            QTest::qWait(1);
        }
        QCOMPARE(m_server->viewerCount(), 1);
        // One message on connecting and one for each publish(), with none lost. The longer wait
        // allows for the many 60 KB messages the reader may still have to take.
        QVERIFY(QTest::qWaitFor([&] { return reader.messages.size() == published + 1; }, 20000));
    }

    void viewerLimit()
    {
        std::vector<std::unique_ptr<Viewer>> viewers;
        viewers.reserve(3);
        for (int i = 0; i < 3; ++i)
            viewers.push_back(std::make_unique<Viewer>(m_port));
        QVERIFY(QTest::qWaitFor([&] { return m_server->viewerCount() == 3; }, kWait));
        // The refusal is a plain HTTP answer in place of the 101, so exchange() can read it. An
        // accepted fourth viewer would show here as status 101.
        QCOMPARE(exchange(m_port, handshake(m_port)).status, 429);
    }

    // "Salir" with viewers connected: stopping waits for none of them.
    void stopsWithViewers()
    {
        std::vector<std::unique_ptr<Viewer>> viewers;
        viewers.reserve(3);
        for (int i = 0; i < 3; ++i)
            viewers.push_back(std::make_unique<Viewer>(m_port));
        QTcpSocket stuck;
        stuck.connectToHost(QHostAddress::LocalHost, m_port);
        // Written before the connection is up; the socket keeps the bytes and sends them once
        // connected. The blank line is missing, so the server is left in the middle of a request.
        stuck.write("GET / HTTP/1.1\r\n"); // a request half sent
        QVERIFY(QTest::qWaitFor([&] { return m_server->viewerCount() == 3; }, kWait));
        m_server->stop();
        // Checked before the event loop turns again: stop() itself must have closed the port and
        // let the viewers go, without waiting for their side of the close.
        QVERIFY(!m_server->isListening());
        QCOMPARE(m_server->viewerCount(), 0);
        // The clients learn of the close only when events run, so here a wait is needed. The
        // half-sent request has to be cut off as well.
        for (auto &viewer : viewers)
            QVERIFY(QTest::qWaitFor([&] { return viewer->socket.state() == QAbstractSocket::UnconnectedState; }, kWait));
        QVERIFY(QTest::qWaitFor([&] { return stuck.state() == QAbstractSocket::UnconnectedState; }, kWait));
    }

    void portInUse()
    {
        FeedServer other;
        QString error;
        // The server from init() already holds this port. The failed start must leave the second
        // one not listening and give a message that names the port; the check is tied to its
        // Spanish wording.
        QVERIFY(!other.start(m_port, false, kKey, &error));
        QVERIFY(!other.isListening());
        QVERIFY2(error.contains(QString::number(m_port)) && error.contains(u"ya lo usa otro programa"_s),
                 qPrintable(error));
    }

    // Only the loopback listens unless the local network is allowed.
    void loopbackOnly()
    {
        // Any IPv4 address of this machine that isn't the loopback will do; the last one found is
        // kept.
        QHostAddress outside;
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
                outside = address;
        }
        // Skipped and not passed, for without such an address the test would show nothing.
        if (outside.isNull())
            return QTest::qSkip("this machine has no address but the loopback", __FILE__, __LINE__);
        QTcpSocket socket;
        socket.connectToHost(outside, m_port);
        // connectToHost() leaves the unconnected state at once, so coming back to it means that
        // the attempt has ended.
        QVERIFY(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, kWait));
        // A refusal means that nothing listens on that address; a connection that was made and
        // then closed would give another error.
        QVERIFY(socket.error() == QAbstractSocket::ConnectionRefusedError);
    }

    void keys()
    {
        const QByteArray a = FeedServer::newKey(), b = FeedServer::newKey();
        QCOMPARE(a.size(), 32);
        QVERIFY(a != b);
        // The alphabet has 64 characters, 6 bits each, so 32 of them have room for 192 bits. None
        // of them needs escaping in a header or a URL.
        QVERIFY(QRegularExpression(u"^[A-Za-z0-9_-]{32}$"_s).match(QString::fromLatin1(a)).hasMatch());
        QVERIFY(FeedServer::sameKey(a, a));
        QVERIFY(!FeedServer::sameKey(a, b));
        // A key without its last character and an empty one must both differ from the whole, so
        // the lengths count as well as the characters.
        QVERIFY(!FeedServer::sameKey(a, a.left(31)));
        QVERIFY(!FeedServer::sameKey({}, a));
    }
};

// No widgets are used, so a QCoreApplication is enough: it gives the event loop the sockets need
// and asks for no display.
QTEST_GUILESS_MAIN(TestFeedServer)
#include "tst_feedserver.moc"
