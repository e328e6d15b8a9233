// SPDX-License-Identifier: GPL-3.0-or-later
// The overlay page in a real browser: Debian's chromium, headless, started
// here and driven through its DevTools protocol over the loopback, reads
// the real server with a real game behind it. It shows both names and both
// times, follows a press within a second, runs the clock itself between
// messages, shows the pause, takes the URL's choices (?fondo=verde,
// ?vista=tiempos) and reconnects by itself to a server started again.
#include "feedgame.h"
#include "feedserver.h"
#include "game.h"
#include "livefeed.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStartWait = 60000; // the browser's start, on a busy machine
// Limit in milliseconds for a single step once the browser runs, including the answer to each
// DevTools command.
constexpr int kWait = 10000;

// A plain GET over the loopback; the body, empty when nothing answered.
QByteArray httpGet(quint16 port, const QByteArray &path)
{
    QTcpSocket socket;
    // Connecting is asynchronous; qWaitFor runs the event loop meanwhile, which also lets the
    // other sockets of this process work.
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, kWait))
        return {};
    // "Connection: close" has the other end hang up after the body, and the wait below takes that
    // as the end of the answer.
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                 + "\r\nConnection: close\r\n\r\n");
    QByteArray got;
    (void)QTest::qWaitFor([&] {
        // Each poll collects what has arrived so far, so a body that comes in several pieces is
        // put together.
        got += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, kWait);
    got += socket.readAll();
    // The body begins after the blank line, 4 bytes long. With nothing received indexOf gives -1,
    // and mid(3) of an empty array is empty too.
    return got.mid(got.indexOf("\r\n\r\n") + 4);
}

} // namespace

// One game, one server and one browser page serve the whole run, and the slots depend on their
// order. The press in followsAPressWithinASecond() starts the clock that runsTheClockItself()
// watches and showsThePause() stops; reconnectsByItself() renames Ana to Eva, the name
// choicesInTheAddress() waits for. A slot picked alone from the command line may therefore wait in
// vain. Changes travel from the game through LiveFeed to the server and the page, and the tests
// read them back over the DevTools socket.
class TestOverlayPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> m_game;
    // Declared after the game and before the server: members are destroyed in reverse order, so
    // the server, whose callbacks use the feed, goes first and the game last.
    std::unique_ptr<LiveFeed> m_feed;
    std::unique_ptr<FeedServer> m_server;
    // 0 until the first start, then the port the server reported. A later startServer() passes it
    // again, so the page finds the new server at the address it already has.
    quint16 m_port = 0;
    // Declared before m_browser, so the directory is removed only after the process object that
    // uses it is gone.
    QTemporaryDir m_profile;
    QProcess m_browser;
    QWebSocket m_devtools;
    // The first command gets id 1. An empty m_reply reads as id 0, so it can never pass for an
    // answer.
    int m_lastId = 0;
    // The last DevTools message that carried an id, written by the slot connected in
    // initTestCase() and read by command().
    QJsonObject m_reply;

    // Called at the beginning and again by reconnectsByItself(). It needs m_feed; the connection
    // to an earlier server ended when that server was destroyed. A failed QVERIFY2 leaves only
    // this helper, not its caller.
    void startServer()
    {
        m_server = std::make_unique<FeedServer>();
        m_server->state = [this] { return m_feed->stateJson(); };
        m_server->pgn = [this] { return m_feed->pgnHeaderText(); };
        connect(m_feed.get(), &LiveFeed::changed, m_server.get(), &FeedServer::publish);
        QString error;
        QVERIFY2(m_server->start(m_port, false, "clave", &error), qPrintable(error));
        m_port = m_server->port();
    }

    // One DevTools command; its result.
    QJsonObject command(const QString &method, const QJsonObject &params = {})
    {
        const int id = ++m_lastId;
        // Emptied before sending, so that an earlier answer is not taken for this one.
        m_reply = {};
        m_devtools.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{u"id"_s, id}, {u"method"_s, method}, {u"params"_s, params}}).toJson()));
        // The wait runs the event loop, which delivers the answer to the slot that fills m_reply.
        // On a timeout the result is an empty object, which callers read as empty text.
        if (!QTest::qWaitFor([&] { return m_reply[u"id"_s].toInt() == id; }, kWait))
            return {};
        return m_reply[u"result"_s].toObject();
    }

    // What the page shows: both names, times and marks, the notice.
    QStringList shown()
    {
        // The order of the ids fixes the positions used in the tests: 0 to 2 are player 1's name,
        // time and mark, 3 to 5 player 2's, and 6 the notice. returnByValue is needed to get the
        // array itself; without it DevTools answers with a reference to it.
        const QJsonObject result = command(u"Runtime.evaluate"_s,
            {{u"expression"_s, u"['nombre1','tiempo1','marca1','nombre2','tiempo2','marca2','aviso']"
                                ".map(id => document.getElementById(id).textContent)"_s},
             {u"returnByValue"_s, true}});
        // While the elements do not exist yet the expression throws and the list stays empty. The
        // polling tests use value(n), which then gives an empty string where at(n) would be out of
        // range.
        QStringList texts;
        for (const auto &v : result[u"result"_s][u"value"_s].toArray())
            texts << v.toString();
        return texts;
    }

    // For expressions that yield a string; another type of value comes back as an empty string.
    QString evaluate(const QString &expression)
    {
        return command(u"Runtime.evaluate"_s, {{u"expression"_s, expression}, {u"returnByValue"_s, true}})
            [u"result"_s][u"value"_s].toString();
    }

    // The query goes right after the slash, and an empty one loads the plain page. The answer does
    // not mean that the page has finished loading, so callers poll shown() afterwards.
    void navigate(const QString &query)
    {
        command(u"Page.navigate"_s, {{u"url"_s, u"http://127.0.0.1:%1/%2"_s.arg(m_port).arg(query)}});
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString chromium = QStandardPaths::findExecutable(u"chromium"_s);
        // A skip in initTestCase() skips all the tests of the class, so a machine without the
        // browser reports no failures.
        if (chromium.isEmpty())
            return QTest::qSkip("chromium is not installed (scripts/install-deps.sh installs it)",
                                __FILE__, __LINE__);
        // The order matters: the feed is built on the game, the server reads the feed, and the
        // browser's command line needs the server's port.
        m_game = std::make_unique<Game>();
        feedgame::setUp(*m_game, 180, 0);
        m_game->setNames(u"Ana"_s, u"Luis"_s);
        m_feed = std::make_unique<LiveFeed>(*m_game);
        startServer();
        QVERIFY(m_profile.isValid());
        // What the browser says goes to a file beside its profile.
        m_browser.setStandardOutputFile(QProcess::nullDevice());
        m_browser.setStandardErrorFile(m_profile.filePath(u"browser.log"_s));
        // Debugging port 0 lets the browser choose a free one. It writes the choice into the
        // directory given as user-data-dir, where the next step looks for it.
        m_browser.start(chromium, {u"--headless=new"_s, u"--no-sandbox"_s, u"--disable-gpu"_s, u"--no-first-run"_s,
                                   u"--disable-extensions"_s, u"--disable-background-networking"_s,
                                   u"--window-size=1920,1080"_s, u"--remote-debugging-address=127.0.0.1"_s,
                                   u"--remote-debugging-port=0"_s, u"--user-data-dir="_s + m_profile.path(),
                                   u"http://127.0.0.1:%1/"_s.arg(m_port)});
        QVERIFY(m_browser.waitForStarted(kWait));
        // The browser says its DevTools port in its profile.
        const QString portFile = m_profile.filePath(u"DevToolsActivePort"_s);
        // Waits for content and not just for the file, which can exist before the port is written.
        QVERIFY2(QTest::qWaitFor([&] { return QFile(portFile).size() > 0; }, kStartWait), "no DevTools port");
        QFile file(portFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const quint16 devtoolsPort = quint16(file.readLine().trimmed().toUInt());
        QString page;
        // The browser may answer before its page is listed, and it can list targets of other
        // types, so the list is fetched again until a page gives its socket address.
        QVERIFY(QTest::qWaitFor([&] {
            const QJsonArray targets = QJsonDocument::fromJson(httpGet(devtoolsPort, "/json/list")).array();
            for (const auto &target : targets) {
                if (target[u"type"_s].toString() == u"page"_s)
                    page = target[u"webSocketDebuggerUrl"_s].toString();
            }
            return !page.isEmpty();
        }, kStartWait));
        // DevTools also sends events, which have no id; dropping them keeps m_reply for answers to
        // commands.
        connect(&m_devtools, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(u"id"_s))
                m_reply = message;
        });
        m_devtools.open(QUrl(page));
        QVERIFY2(QTest::qWaitFor([&] { return m_devtools.state() == QAbstractSocket::ConnectedState; }, kWait),
                 qPrintable(page + u": "_s + m_devtools.errorString()));
    }

    // Also runs after a skip, when the process was never started and there is no server: the state
    // check and reset() of an empty pointer cover that.
    void cleanupTestCase()
    {
        m_devtools.close();
        if (m_browser.state() != QProcess::NotRunning) {
            m_browser.terminate();
            // Five seconds to leave by itself, then it is killed. The second wait collects the
            // process in either case, so that it is not still running when QProcess is destroyed.
            if (!m_browser.waitForFinished(5000))
                m_browser.kill();
            m_browser.waitForFinished(5000);
        }
        m_server.reset();
    }

    void showsNamesAndTimes()
    {
        QStringList page;
        // The first look at the page gets the long limit, as the browser may still be loading it.
        QVERIFY2(QTest::qWaitFor([&] { page = shown(); return page.value(0) == u"Ana"_s; }, kStartWait),
                 qPrintable(page.join(u'|')));
        QCOMPARE(page, (QStringList{u"Ana"_s, u"03:00"_s, u""_s, u"Luis"_s, u"03:00"_s, u""_s, u""_s}));
        // Fully transparent, so that a broadcast behind the overlay shows through.
        QCOMPARE(evaluate(u"getComputedStyle(document.body).backgroundColor"_s), u"rgba(0, 0, 0, 0)"_s);
    }

    void followsAPressWithinASecond()
    {
        QElapsedTimer timer;
        timer.start();
        m_game->pressButton(1); // Luis's clock runs
        QStringList page;
        QVERIFY(QTest::qWaitFor([&] { page = shown(); return page.value(5) == u"\u25B6"_s; }, kWait));
        // Includes the polling and the DevTools round trip, so the page itself was no slower than
        // this. The wait allows 10 s so that a slow page fails with its measured time and not with
        // a bare timeout.
        const qint64 took = timer.elapsed();
        qInfo("the page showed the press after %lld ms", took);
        QVERIFY2(took <= 1000, qPrintable(u"%1 ms"_s.arg(took)));
        QCOMPARE(page.value(2), u""_s);
    }

    // No tick reaches the game here: the time the page shows going down is
    // its own clock, run from sentAt and remainingMs.
    void runsTheClockItself()
    {
        QStringList page;
        // Luis's clock has run since the previous test, so the page must count from 03:00 down to
        // 02:58 by itself.
        QVERIFY2(QTest::qWaitFor([&] { page = shown(); return page.value(4) == u"02:58"_s; }, kWait),
                 qPrintable(page.join(u'|')));
        // 18000 hundredths are the full 180 s: the game's own clock has not moved, and the page's
        // count does not come from it.
        QCOMPARE(m_game->hundredthsLeft(2), 18000);
        QCOMPARE(page.value(1), u"03:00"_s);
    }

    void showsThePause()
    {
        m_game->pause();
        QStringList page;
        QVERIFY2(QTest::qWaitFor([&] { page = shown(); return page.value(6) == u"EN PAUSA"_s; }, kWait),
                 qPrintable(page.join(u'|')));
        // Luis is back at 03:00: the pause brings the game's time, which replaces the seconds the
        // page had counted by itself. Neither side keeps its running mark.
        QCOMPARE(page, (QStringList{u"Ana"_s, u"03:00"_s, u""_s, u"Luis"_s, u"03:00"_s, u""_s, u"EN PAUSA"_s}));
    }

    void reconnectsByItself()
    {
        m_server.reset(); // the program left, or "Emitir" went off
        // Renamed while no server is there, so "Eva" can reach the page only from the new one.
        m_game->setNames(u"Eva"_s, u"Luis"_s);
        // Runs the event loop long enough for the page to notice the loss. No navigate() follows,
        // so the page has to come back without being reloaded.
        QTest::qWait(300);
        startServer();
        QStringList page;
        QVERIFY2(QTest::qWaitFor([&] { page = shown(); return page.value(0) == u"Eva"_s; }, kWait),
                 qPrintable(page.join(u'|')));
    }

    void choicesInTheAddress_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("nameShown");
        QTest::newRow("a chroma key") << u"?fondo=verde"_s << u"rgb(0, 255, 0)"_s << u"shown"_s;
        QTest::newRow("the times alone") << u"?vista=tiempos"_s << u"rgba(0, 0, 0, 0)"_s << u"hidden"_s;
        QTest::newRow("both") << u"?vista=tiempos&fondo=verde"_s << u"rgb(0, 255, 0)"_s << u"hidden"_s;
    }
    void choicesInTheAddress()
    {
        QFETCH(QString, query);
        navigate(query);
        QStringList page;
        // textContent also gives the text of hidden elements, so the name can be awaited even in
        // the rows where it is not displayed.
        QVERIFY2(QTest::qWaitFor([&] { page = shown(); return page.value(0) == u"Eva"_s; }, kWait),
                 qPrintable(page.join(u'|')));
        QCOMPARE(page.value(1), u"03:00"_s);
        QTEST(evaluate(u"getComputedStyle(document.body).backgroundColor"_s), "background");
        // Looks at the element's own computed display; a hidden parent would not show up here.
        const auto shownOrHidden = [this](const char *id) {
            return evaluate(u"getComputedStyle(document.getElementById('%1')).display === 'none' ? 'hidden' : 'shown'"_s
                                .arg(QLatin1String(id)));
        };
        QTEST(shownOrHidden("nombre1"), "nameShown");
        QCOMPARE(shownOrHidden("tiempo1"), u"shown"_s);
        QCOMPARE(shownOrHidden("tiempo2"), u"shown"_s);
    }

    // The README's picture of the overlay, over a dark backdrop standing in
    // for the broadcast: only when TAVORIN_OVERLAY_PICTURE names the file.
    void picture()
    {
        const QString path = qEnvironmentVariable("TAVORIN_OVERLAY_PICTURE");
        if (path.isEmpty())
            return QTest::qSkip("TAVORIN_OVERLAY_PICTURE names no file", __FILE__, __LINE__);
        // Undoes the state the earlier tests left: Eva's name and the pause. Luis's clock is the
        // one that resumes.
        m_game->setNames(u"Ana"_s, u"Luis"_s);
        m_game->resume();
        // At one hundredth a tick this is 23 s, which takes Luis from 03:00 to 02:37.
        for (int t = 0; t < 2300; ++t)
            m_game->tick(2);
        feedgame::move(*m_game, 0);
        // Drops the query of the last choicesInTheAddress() row, which hid the names and painted
        // the background.
        navigate({});
        command(u"Emulation.setDeviceMetricsOverride"_s,
                {{u"width"_s, 1920}, {u"height"_s, 1080}, {u"deviceScaleFactor"_s, 1}, {u"mobile"_s, false}});
        // The browser paints this colour where the page is transparent, so it stays behind the
        // overlay without changing the page's style.
        command(u"Emulation.setDefaultBackgroundColorOverride"_s,
                {{u"color"_s, QJsonObject{{u"r"_s, 38}, {u"g"_s, 52}, {u"b"_s, 64}, {u"a"_s, 1}}}});
        QStringList page;
        // The picture is taken only once the new name and Ana's running mark are on the page;
        // before that it could show a half-loaded one.
        QVERIFY(QTest::qWaitFor([&] { page = shown(); return page.value(0) == u"Ana"_s && page.value(2) == u"\u25B6"_s; },
                                kWait));
        const QJsonObject shot = command(u"Page.captureScreenshot"_s, {{u"format"_s, u"png"_s}});
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // DevTools sends the image as base64 text inside the JSON answer.
        file.write(QByteArray::fromBase64(shot[u"data"_s].toString().toLatin1()));
    }
};

// The browser draws in its own process, so this one needs an event loop but no GUI.
QTEST_GUILESS_MAIN(TestOverlayPage)
#include "tst_overlaypage.moc"
