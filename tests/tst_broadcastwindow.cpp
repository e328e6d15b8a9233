// SPDX-License-Identifier: GPL-3.0-or-later
// "Emisión en directo…" in the real program's windows: off by default and
// nothing listening, the key made and kept, "Emitir" remembered, a port in
// use said plainly, "Nueva clave" retiring the old key, and a button deck's
// press moving the main window's clocks.
#include "windowtestfixture.h"
#include "gameface.h"

#include "broadcastwindow.h"
#include "feedserver.h"
#include "savedpresets.h"

#include <QNetworkInterface>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace {

// Works the broadcast window's controls and checks three things against each other: the feed
// server's state, what a real socket gets from it, and the settings kept in the file. Each test
// starts with fresh windows and settings and ends by taking the windows down; emitRemembered also
// does this halfway, keeping the settings, to play a second start. Server and client share this
// process, so the waits go through qWaitFor, which keeps events running while the answer is on its
// way.
constexpr int kWait = 5000;

quint16 freePort()
{
    // Port 0 lets the system pick an unused port. The probe closes when the function returns,
    // which leaves the number free for the feed server.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Whether something answers a connection on that address and port.
bool answers(const QHostAddress &address, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    (void)QTest::qWaitFor([&] {
        // Connecting is asynchronous. A refusal ends in UnconnectedState, so it ends the wait at
        // once instead of using up kWait; a timeout counts as no answer.
        return socket.state() == QAbstractSocket::ConnectedState || socket.state() == QAbstractSocket::UnconnectedState;
    }, kWait);
    return socket.state() == QAbstractSocket::ConnectedState;
}

// The status of a control request with that key.
int controlStatus(quint16 port, const QByteArray &path, const QByteArray &key)
{
    // Gives 0 when there is no connection or no HTTP/1.1 status line, which no expected status can
    // match.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, kWait))
        return 0;
    socket.write("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + key + "\r\n\r\n");
    QByteArray got;
    (void)QTest::qWaitFor([&] {
        got += socket.readAll();
        // The reply is gathered until the server closes the connection, since it may arrive in
        // pieces.
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, kWait);
    got += socket.readAll();
    // "HTTP/1.1 " is nine characters long, so the three from index 9 are the status: "HTTP/1.1
    // 401" gives 401.
    return got.startsWith("HTTP/1.1 ") ? got.mid(9, 3).toInt() : 0;
}

FeedSettings stored()
{
    // A new QSettings on the program's own file for each call, so a test sees what the window has
    // saved by then and not what its widgets show.
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    return FeedSettings::read(settings);
}

} // namespace

// QObject has to be the first base for moc. The fixture comes second and brings the windows,
// clicks and ticks.
class TestBroadcastWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    BroadcastWindow *window() const { return forms().broadcast; }
    // Asked for at each use and not kept in a member, because emitRemembered replaces the windows
    // in the middle of the test.
    FeedServer *server() const { return forms().feedServer; }

    [[nodiscard]] bool openWindow()
    {
        mainUi().emision->trigger();
        return window()->isVisible();
    }

    // Sets the number and then calls the window's slot itself. The tests do this before checking
    // "Emitir", so the server starts on the chosen port.
    void choosePort(quint16 port)
    {
        window()->ui.puerto->setValue(port);
        window()->portChosen();
    }

private Q_SLOTS:
    void init() { setUpWindowsAfresh(); }
    void cleanup() { tearDownWindows(); }

    void offByDefault()
    {
        QVERIFY(!server()->isListening());
        // Nothing is written until the window is opened.
        QVERIFY(!QFile::exists(SavedPresets::file()));
        QVERIFY(openWindow());
        QVERIFY(!window()->ui.emitir->isChecked());
        // The fresh settings give the default port; the other tests that broadcast choose their
        // own, so a busy 8410 does not disturb them.
        QCOMPARE(window()->ui.puerto->value(), 8410);
        QVERIFY(!window()->ui.redLocal->isChecked());
        QVERIFY(!server()->isListening());
        // The key is made at the first opening and kept with the settings.
        const QString key = window()->ui.clave->text();
        QCOMPARE(key.size(), 32);
        QCOMPARE(QString::fromLatin1(stored().key), key);
        QVERIFY(window()->ui.direcciones->text().contains(u"http://127.0.0.1:8410/"_s));
    }

    void emitRemembered()
    {
        QVERIFY(openWindow());
        const quint16 port = freePort();
        choosePort(port);
        QVERIFY(!server()->isListening());
        window()->ui.emitir->setChecked(true);
        QVERIFY(server()->isListening());
        QCOMPARE(server()->port(), port);
        QVERIFY(answers(QHostAddress::LocalHost, port));
        QVERIFY(window()->ui.direcciones->text().contains(u"http://127.0.0.1:%1/"_s.arg(port)));
        const FeedSettings settings = stored();
        QVERIFY(settings.on);
        QCOMPARE(settings.port, port);
        QVERIFY(!settings.localNetwork);

        // The next start takes it up again.
        tearDownWindows();
        QVERIFY(!answers(QHostAddress::LocalHost, port)); // leaving closed it
        // Not setUpWindowsAfresh: the saved settings must survive for the server to start again by
        // itself on the same port.
        setUpWindows();
        QVERIFY(server()->isListening());
        QCOMPARE(server()->port(), port);

        window()->ui.emitir->setChecked(false);
        QVERIFY(!server()->isListening());
        QVERIFY(!answers(QHostAddress::LocalHost, port));
        QVERIFY(!stored().on);
    }

    void localNetwork()
    {
        QHostAddress outside;
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            // An IPv4 address fits the expected link as it stands, without the brackets IPv6
            // needs. With several, the last one found is used.
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
                outside = address;
        }
        if (outside.isNull())
            return QTest::qSkip("this machine has no address but the loopback", __FILE__, __LINE__);
        QVERIFY(openWindow());
        const quint16 port = freePort();
        choosePort(port);
        window()->ui.emitir->setChecked(true);
        // Broadcasting is on but "redLocal" is not, so the same port that serves the loopback must
        // refuse the machine's outside address. Both changes of the box below take effect while
        // broadcasting.
        QVERIFY(!answers(outside, port));
        window()->ui.redLocal->setChecked(true);
        QVERIFY(answers(outside, port));
        QVERIFY(window()->ui.direcciones->text().contains(u"http://%1:%2/"_s.arg(outside.toString()).arg(port)));
        QVERIFY(stored().localNetwork);
        window()->ui.redLocal->setChecked(false);
        QVERIFY(!answers(outside, port));
    }

    void portInUse()
    {
        // Holds its port until the test ends, so the feed server's attempt to listen there must
        // fail.
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        QVERIFY(openWindow());
        choosePort(taken.serverPort());
        window()->ui.emitir->setChecked(true);
        QVERIFY(!server()->isListening());
        // The failed start unchecks the box again and is not saved as on, so window, server and
        // settings agree.
        QVERIFY(!window()->ui.emitir->isChecked());
        QVERIFY2(window()->ui.estado->text().contains(u"El puerto %1 ya lo usa otro programa"_s.arg(taken.serverPort())),
                 qPrintable(window()->ui.estado->text()));
        QVERIFY(!stored().on);
    }

    // "Escribir archivos de texto": the folder shown follows the game,
    // with "Emitir" off too, and the choice is kept.
    void textFiles()
    {
        QVERIFY(openWindow());
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/emision"_s;
        // Clears what an earlier run may have left, so the texts read below were written by this
        // one.
        QDir(folder).removeRecursively();
        QVERIFY(window()->ui.carpeta->text().contains(QDir::toNativeSeparators(folder)));
        click(window()->ui.archivosTexto);
        QVERIFY(stored().textFiles);
        QVERIFY(!server()->isListening());
        // A file that cannot be opened reads as empty, which lets the waits poll before it exists.
        const auto read = [&folder](const QString &name) {
            QFile file(folder + u'/' + name);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // estado.txt is written last.
        QVERIFY(QTest::qWaitFor([&] { return read(u"estado.txt"_s) == forms().face->statusLine(); }, kWait));
        QCOMPARE(read(u"tiempo1.txt"_s), u"60:00"_s);
        QCOMPARE(read(u"nombre1.txt"_s), mainUi().nombre1->text().trimmed());
        QCOMPARE(read(u"nombre2.txt"_s), mainUi().nombre2->text().trimmed());
        press(1);
        // Player 1's press started clock 2. 150 ticks take 1.50 seconds from 60:00, and the
        // 59:58.50 left is written as 59:58.
        tickN(2, 150);
        QVERIFY(QTest::qWaitFor([&] { return read(u"tiempo2.txt"_s) == u"59:58"_s; }, kWait));
        click(window()->ui.archivosTexto);
        QVERIFY(!stored().textFiles);
    }

    void newKeyRetiresTheOld()
    {
        QVERIFY(openWindow());
        const quint16 port = freePort();
        choosePort(port);
        window()->ui.emitir->setChecked(true);
        // The old key is read before the click replaces it. The server goes on listening, so the
        // change has to reach it without a restart.
        const QByteArray old = window()->ui.clave->text().toLatin1();
        click(window()->ui.nuevaClave);
        const QByteArray key = window()->ui.clave->text().toLatin1();
        QVERIFY(key != old);
        QCOMPARE(stored().key, key);
        QCOMPARE(controlStatus(port, "/api/press/1", old), 401);
        // The refused request must also have left the clocks alone, not just returned 401.
        QCOMPARE(runningClock(), u"running=none"_s);
        // A button deck's press moves the main window's clocks.
        QCOMPARE(controlStatus(port, "/api/press/1", key), 200);
        // Player 1's press sets the opponent's clock going, hence 2.
        QCOMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(controlStatus(port, "/api/pause", key), 200);
        QCOMPARE(game()->runState(), Game::RunState::Paused);
    }
};

// Real windows are shown, so this needs the full application and not the guiless main.
QTEST_MAIN(TestBroadcastWindow)
#include "tst_broadcastwindow.moc"
