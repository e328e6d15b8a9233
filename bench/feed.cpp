// SPDX-License-Identifier: GPL-3.0-or-later
// Feed: the live feed under load, on the loopback only. The real program
// (offscreen) runs a game on its real tick sources with the feed's server
// listening on a free port of 127.0.0.1. On a thread of their own, `viewers`
// WebSocket viewers follow /api/live and a client asks /api/state every
// 20 ms. Every 250 ms the bench presses the move button of the clock that
// runs, posted as the window system would deliver it; each viewer notes when
// the message of that press reaches it. Reported: the press-to-viewer
// latency over every viewer and press (p50, p99, max), the messages missed,
// the requests answered, the game's counted time against the monotonic
// clock while it ran, and the resident memory after 5 s and at the end.
#include "commands.h"
#include "common.h"

#include "Index.h"
#include "feedserver.h"
#include "forms.h"
#include "game.h"
#include "livefeed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// What the viewers' thread and the bench share.
struct Shared
{
    std::mutex mutex;
    std::map<qint64, std::int64_t> pressedAt; // seq of a press's change -> when the press was posted
    std::vector<double> latencyMs;
    long messages = 0;
    long answers = 0;
};

qint64 seqOf(const QString &message)
{
    const qsizetype at = message.indexOf(QStringLiteral("\"seq\":"));
    if (at < 0)
        return -1;
    qsizetype end = at + 6;
    while (end < message.size() && message.at(end).isDigit())
        ++end;
    return message.mid(at + 6, end - at - 6).toLongLong();
}

// The viewers and the asking client, living on the viewers' thread.
class Crowd : public QObject
{
public:
    Crowd(Shared &shared, quint16 port, int viewers)
        : m_shared(shared)
        , m_port(port)
        , m_count(viewers)
    {
    }

    void start()
    {
        for (int i = 0; i < m_count; ++i) {
            auto *viewer = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
            connect(viewer, &QWebSocket::textMessageReceived, this, [this](const QString &message) {
                const std::int64_t now = monotonicNs();
                const qint64 seq = seqOf(message);
                const std::lock_guard lock(m_shared.mutex);
                ++m_shared.messages;
                if (const auto press = m_shared.pressedAt.find(seq); press != m_shared.pressedAt.end())
                    m_shared.latencyMs.push_back(double(now - press->second) / 1e6);
            });
            // Turned away in a crowd (too many connections at once), a
            // viewer tries again, as the overlay page does.
            connect(viewer, &QWebSocket::disconnected, this, [this, viewer] {
                if (!m_stopping)
                    QTimer::singleShot(200, viewer, [this, viewer] { viewer->open(url()); });
            });
            viewer->open(url());
        }
        auto *asking = new QTimer(this);
        connect(asking, &QTimer::timeout, this, [this] {
            auto *socket = new QTcpSocket(this);
            connect(socket, &QTcpSocket::connected, socket, [socket] {
                socket->write("GET /api/state HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            });
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (socket->peek(12).startsWith("HTTP/1.1 200")) {
                    const std::lock_guard lock(m_shared.mutex);
                    ++m_shared.answers;
                }
                socket->readAll();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
            socket->connectToHost(QHostAddress::LocalHost, m_port);
        });
        asking->start(20);
    }

    void stop()
    {
        m_stopping = true;
        for (QWebSocket *viewer : findChildren<QWebSocket *>())
            viewer->abort();
    }

private:
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/api/live").arg(m_port)); }

    bool m_stopping = false;
    Shared &m_shared;
    quint16 m_port;
    int m_count;
};

void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int runFeed(int seconds, int viewers, const QString &out)
{
    Program program;
    program.start();
    Forms &forms = *program.forms;
    TIndex &index = program.index();
    Game &game = *forms.game;
    FeedServer::Limits limits;
    limits.viewers = viewers + 10;
    forms.feedServer->setLimits(limits);
    QString error;
    if (!forms.feedServer->start(0, false, FeedServer::newKey(), &error)) {
        std::fprintf(stderr, "feed: %s\n", qPrintable(error));
        return 1;
    }
    const quint16 port = forms.feedServer->port();
    std::printf("feed: %d viewers and a request every 20 ms on 127.0.0.1:%u for %d s, a press every 250 ms; "
                "load average %s\n", viewers, port, seconds, qPrintable(loadAverage()));

    Shared shared;
    QThread thread;
    auto *crowd = new Crowd(shared, port, viewers);
    crowd->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, crowd, &QObject::deleteLater);
    thread.start();
    QMetaObject::invokeMethod(crowd, [crowd] { crowd->start(); });
    QElapsedTimer connecting;
    connecting.start();
    while (forms.feedServer->viewerCount() < viewers && connecting.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const int connected = forms.feedServer->viewerCount();

    // Each press's change, by its seq, as the game says the other clock runs.
    std::int64_t posted = 0;
    const QMetaObject::Connection noted = QObject::connect(&game, &Game::runningChanged, &index, [&](int side) {
        if (side != 0 && posted != 0) {
            const std::lock_guard lock(shared.mutex);
            shared.pressedAt[forms.feed->seq()] = posted;
            posted = 0;
        }
    });
    const auto press = [&index, &posted](int side) {
        QPushButton *button = side == 1 ? index.ui.start1 : index.ui.start2;
        const QPointF at = QRectF(button->rect()).center();
        const QPointF global = button->mapToGlobal(at);
        posted = monotonicNs();
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QTimer::singleShot(80, button, [button, at, global] {
            QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &release);
        });
    };

    const int total1 = game.hundredthsLeft(1), total2 = game.hundredthsLeft(2);
    index.start2Click(); // player 1's clock runs
    const std::int64_t started = monotonicNs();
    QElapsedTimer run;
    run.start();
    long rssAt5s = -1;
    int presses = 0;
    while (run.elapsed() < seconds * 1000LL) {
        wait(250);
        if (rssAt5s < 0 && run.elapsed() >= 5000)
            rssAt5s = statusKiB("VmRSS");
        press(game.runningSide());
        ++presses;
    }
    index.Pausa2Click();
    const std::int64_t stopped = monotonicNs();
    wait(500);
    QObject::disconnect(noted);
    const long rssAtEnd = statusKiB("VmRSS");
    const double counted = (total1 + total2 - game.hundredthsLeft(1) - game.hundredthsLeft(2)) * 10.0;
    const double ran = double(stopped - started) / 1e6;

    QMetaObject::invokeMethod(crowd, [crowd] { crowd->stop(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();

    const std::lock_guard lock(shared.mutex);
    const Percentiles p = percentiles(shared.latencyMs);
    const long expected = long(shared.pressedAt.size()) * connected;
    std::printf("%-28s %10d\n", "viewers connected", connected);
    std::printf("%-28s %10d (%zu seen by the game)\n", "presses", presses, shared.pressedAt.size());
    std::printf("%-28s %10zu of %ld\n", "press messages received", shared.latencyMs.size(), expected);
    std::printf("%-28s %10.3f %10.3f %10.3f\n", "press to viewer ms p50 p99 max", p.p50, p.p99, p.max);
    std::printf("%-28s %10ld\n", "state requests answered", shared.answers);
    std::printf("%-28s %10.1f ms counted, %.1f ms ran, difference %.1f ms\n", "game time", counted, ran, counted - ran);
    std::printf("%-28s %10ld KiB at 5 s, %ld KiB at the end\n", "resident memory", rssAt5s, rssAtEnd);
    std::fflush(stdout);
    writeJson(out, QJsonObject{
        {QStringLiteral("viewers"), connected},
        {QStringLiteral("presses"), presses},
        {QStringLiteral("press_messages"), double(shared.latencyMs.size())},
        {QStringLiteral("press_messages_expected"), double(expected)},
        {QStringLiteral("press_to_viewer_ms"), toJson(p)},
        {QStringLiteral("state_requests_answered"), double(shared.answers)},
        {QStringLiteral("counted_ms"), round3(counted)},
        {QStringLiteral("ran_ms"), round3(ran)},
        {QStringLiteral("counted_error_ms"), round3(counted - ran)},
        {QStringLiteral("rss_growth_kib"), double(rssAtEnd - rssAt5s)},
        {QStringLiteral("rss_kib_at_5s"), double(rssAt5s)},
        {QStringLiteral("rss_kib_at_end"), double(rssAtEnd)},
        {QStringLiteral("load_average_at_end"), loadAverage()},
    });
    forms.feedServer->stop();
    index.Salir1Click();
    return connected == viewers && long(shared.latencyMs.size()) == expected ? 0 : 1;
}
