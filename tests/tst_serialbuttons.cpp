// SPDX-License-Identifier: GPL-3.0-or-later
// The external buttons' serial port, against real virtual serial ports made
// by socat (virtualserialpair.h): presses, noise, a port that cannot be
// opened, a port that goes away and comes back.
#include "buttonbyte.h"
#include "serialbuttons.h"
#include "virtualserialpair.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The players in the order the spy saw their presses.
QList<int> players(const QSignalSpy &spy)
{
    // Keeps one entry per recorded signal, its first argument as an int, so comparing the list
    // with an expected one checks the number of presses and their order together.
    QList<int> list;
    for (const QList<QVariant> &arguments : spy)
        list.append(arguments.at(0).toInt());
    return list;
}
} // namespace

// Every test that needs a port makes its own VirtualSerialPair, so no state passes from one test
// to the next. The pair is declared before the SerialButtons that uses it, and so outlives it when
// the test returns.
class TestSerialButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions, so a missing socat gives one
        // clear message instead of a row of failed ports.
        if (!VirtualSerialPair::available())
            QFAIL("socat is not installed (scripts/install-deps.sh installs it)");
    }

    // --- the protocol ---------------------------------------------------

    void protocol_data()
    {
        QTest::addColumn<char>("byte");
        QTest::addColumn<int>("player");
        QTest::newRow("'1'") << '1' << 1;
        QTest::newRow("'2'") << '2' << 2;
        QTest::newRow("'0'") << '0' << 0;
        QTest::newRow("'3'") << '3' << 0;
        QTest::newRow("line feed") << '\n' << 0;
        QTest::newRow("carriage return") << '\r' << 0;
        QTest::newRow("NUL") << '\0' << 0;
        QTest::newRow("letter") << 'a' << 0;
        QTest::newRow("blank") << ' ' << 0;
        // 0x31 with the high bit set is 0xB1. It must give 0, so the decoder has to compare all
        // eight bits and not only the lower seven.
        QTest::newRow("'1' with the high bit") << char('1' | 0x80) << 0;
        QTest::newRow("0xff") << char(0xff) << 0;
    }
    void protocol()
    {
        QFETCH(char, byte);
        QTEST(buttonPlayer(byte), "player");
    }

    // --- the Spanish messages --------------------------------------------

    void openFailureTexts_data()
    {
        QTest::addColumn<SerialButtons::OpenFailure>("failure");
        QTest::addColumn<QString>("text");
        QTest::newRow("no such device") << SerialButtons::OpenFailure::NoSuchDevice
            << u"No se pudo abrir el puerto ttyUSB0: no existe ese dispositivo. Compruebe que los "
               u"botones están conectados y que el nombre del puerto es el correcto."_s;
        QTest::newRow("busy") << SerialButtons::OpenFailure::Busy
            << u"No se pudo abrir el puerto ttyUSB0: otro programa lo está usando."_s;
        QTest::newRow("no permission") << SerialButtons::OpenFailure::NoPermission
            << u"No se pudo abrir el puerto ttyUSB0: no tiene permiso para usarlo. Añada su usuario "
               u"al grupo dialout (sudo usermod -a -G dialout $USER) y vuelva a iniciar la sesión."_s;
        QTest::newRow("other") << SerialButtons::OpenFailure::Other
            << u"No se pudo abrir el puerto ttyUSB0: Input/output error"_s;
    }
    void openFailureTexts()
    {
        QFETCH(SerialButtons::OpenFailure, failure);
        // Each row passes the same system text, but only the "other" row expects to find it in the
        // message. The three named failures must leave it out.
        QTEST(SerialButtons::openFailureText(u"ttyUSB0"_s, failure, u"Input/output error"_s), "text");
    }

    // --- the real port ----------------------------------------------------

    void missingPort()
    {
        VirtualSerialPair pair; // only for its empty folder
        // start() is not called, so the path lies in the pair's folder but nothing exists there.
        const QString missing = pair.clockEnd();
        SerialButtons buttons;
        QVERIFY(!buttons.open(missing));
        QVERIFY(!buttons.isOpen());
        // A first open that fails leaves nothing in use, unlike a port lost after it was open (see
        // lostAndFound).
        QVERIFY(!buttons.isInUse());
        QCOMPARE(buttons.errorText(),
                 SerialButtons::openFailureText(missing, SerialButtons::OpenFailure::NoSuchDevice));
    }

    void busyPort()
    {
        VirtualSerialPair pair;
        QVERIFY(pair.start());
        SerialButtons first;
        QVERIFY2(first.open(pair.clockEnd()), qPrintable(first.errorText()));
        SerialButtons second;
        // The first object still holds the port, so this open has to fail at once with the busy
        // message.
        QVERIFY(!second.open(pair.clockEnd()));
        QCOMPARE(second.errorText(), SerialButtons::openFailureText(pair.clockEnd(), SerialButtons::OpenFailure::Busy));
        // The first keeps working.
        QSignalSpy presses(&first, &SerialButtons::pressed);
        QVERIFY(pair.write("2"));
        QTRY_COMPARE(players(presses), QList<int>{2});
    }

    void notASerialPort()
    {
        // A file that is there but is no terminal: neither missing nor busy.
        VirtualSerialPair pair;
        // The pair is not started, so its path is free for an ordinary file; opening it for
        // writing creates it.
        QFile plain(pair.clockEnd());
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        SerialButtons buttons;
        QVERIFY(!buttons.open(pair.clockEnd()));
        // Only the start of the message is fixed here, together with its not being the busy one;
        // the reason after the colon is left open.
        QVERIFY(buttons.errorText().startsWith(u"No se pudo abrir el puerto "_s + pair.clockEnd() + u": "_s));
        QVERIFY(buttons.errorText() != SerialButtons::openFailureText(pair.clockEnd(), SerialButtons::OpenFailure::Busy));
        QVERIFY(!buttons.isOpen());
    }

    // Every '1' and '2' is a press, in order; nothing else is.
    void presses_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("one press") << QByteArray("1") << QList<int>{1};
        QTest::newRow("both") << QByteArray("12") << QList<int>{1, 2};
        QTest::newRow("line ends") << QByteArray("1\r\n2\r\n") << QList<int>{1, 2};
        QTest::newRow("start-up text") << QByteArray("Botones listos v0.3\r\n") << QList<int>{};
        // The length is given because the NUL in second place would otherwise end the array after
        // one byte. The literal is split before the 2 because a hex escape takes every hex digit
        // that follows it.
        QTest::newRow("noise between") << QByteArray("\xff\x00x1zz\x80" "2", 8) << QList<int>{1, 2};
        QTest::newRow("repeated") << QByteArray("2221") << QList<int>{2, 2, 2, 1};
    }
    void presses()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QList<int>, expected);
        VirtualSerialPair pair;
        QVERIFY(pair.start());
        SerialButtons buttons;
        QVERIFY2(buttons.open(pair.clockEnd(), 9600), qPrintable(buttons.errorText()));
        QCOMPARE(buttons.portName(), pair.clockEnd());
        QCOMPARE(buttons.baudRate(), 9600);
        QSignalSpy presses(&buttons, &SerialButtons::pressed);
        // A last '1' marks the end of what was sent.
        QVERIFY(pair.write(sent + '1'));
        // Without the added '1', the start-up text row would expect an empty list and pass before
        // a single byte had arrived. With it, that row waits for {1}.
        QTRY_COMPARE(players(presses), expected + QList<int>{1});
        // The comparison above stops at the first match, so a surplus press gets a little time to
        // show up before the list is compared again.
        QTest::qWait(50);
        QCOMPARE(players(presses), expected + QList<int>{1});
    }

    // 10 000 noise bytes a second for a second, then a press: it arrives, once.
    void floodOfNoise()
    {
        VirtualSerialPair pair;
        QVERIFY(pair.start());
        SerialButtons buttons;
        QVERIFY2(buttons.open(pair.clockEnd()), qPrintable(buttons.errorText()));
        QSignalSpy presses(&buttons, &SerialButtons::pressed);
        QByteArray noise(1000, 'x');
        // The literal has ten characters and its closing NUL, hence 11: i = 10 gives the NUL and i
        // = 11 starts again at the carriage return. Neither '1' nor '2' is among them, so no byte
        // may count as a press.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = "\r\nab03\xff\x80 Z"[i % 11];
        for (int burst = 0; burst < 10; ++burst) {
            QVERIFY(pair.write(noise));
            // Waiting runs the event loop, so the port can be read between the bursts.
            QTest::qWait(100);
        }
        QVERIFY(presses.isEmpty());
        QVERIFY(pair.write("1"));
        QTRY_COMPARE(players(presses), QList<int>{1});
    }

    // The board goes away: the port closes, lost() once, and it is tried
    // again every second until the board is back on the same link.
    void lostAndFound()
    {
        VirtualSerialPair pair;
        QVERIFY(pair.start());
        SerialButtons buttons;
        // A tenth of the default interval, to keep the test short.
        buttons.setRetryInterval(100);
        QVERIFY2(buttons.open(pair.clockEnd()), qPrintable(buttons.errorText()));
        QSignalSpy presses(&buttons, &SerialButtons::pressed);
        QSignalSpy lost(&buttons, &SerialButtons::lost);
        QSignalSpy reconnected(&buttons, &SerialButtons::reconnected);

        pair.stop();
        QTRY_COMPARE(lost.size(), 1);
        QCOMPARE(lost.at(0).at(0).toString(), SerialButtons::lostText(pair.clockEnd()));
        // The comparison above would also hold if lostText() left the port out, so the name is
        // looked for separately.
        QVERIFY(lost.at(0).at(0).toString().contains(pair.clockEnd()));
        QVERIFY(!buttons.isOpen());
        // Between loss and return the port is closed but still in use: that pair of states means
        // it is being retried.
        QVERIFY(buttons.isInUse());
        // 350 ms at an interval of 100 ms leaves room for about three attempts. None of them may
        // emit lost() again.
        QTest::qWait(350); // a few retries fail, quietly
        QCOMPARE(lost.size(), 1);
        QVERIFY(reconnected.isEmpty());

        QVERIFY(pair.start());
        QTRY_COMPARE(reconnected.size(), 1);
        QVERIFY(buttons.isOpen());
        // A press shows that the reopened port is really read, and that the spy connected before
        // the loss still receives it.
        QVERIFY(pair.write("2"));
        QTRY_COMPARE(players(presses), QList<int>{2});
        QCOMPARE(lost.size(), 1);
    }

    void retriesEverySecond()
    {
        // The other tests shorten the interval, so the default is checked here, without a port.
        SerialButtons buttons;
        QCOMPARE(buttons.retryInterval(), 1000);
    }

    // close() ends the retries; nothing follows.
    void closeStopsRetrying()
    {
        VirtualSerialPair pair;
        QVERIFY(pair.start());
        SerialButtons buttons;
        buttons.setRetryInterval(50);
        QVERIFY(buttons.open(pair.clockEnd()));
        QSignalSpy lost(&buttons, &SerialButtons::lost);
        QSignalSpy reconnected(&buttons, &SerialButtons::reconnected);
        pair.stop();
        // The loss must be seen before close() is called, so that close() meets an object that is
        // retrying and not one with an open port.
        QTRY_COMPARE(lost.size(), 1);
        buttons.close();
        QVERIFY(!buttons.isInUse());
        // The port is there again, so a retry still running would succeed and show itself.
        QVERIFY(pair.start());
        // Six intervals of 50 ms, enough for a leftover retry to fire.
        QTest::qWait(300);
        QVERIFY(reconnected.isEmpty());
        QVERIFY(!buttons.isOpen());
    }
};

// No GUI application is created, so the test runs without a display; signals and timers still have
// an event loop.
QTEST_GUILESS_MAIN(TestSerialButtons)
#include "tst_serialbuttons.moc"
