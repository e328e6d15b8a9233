// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetext.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the functions that turn numbers into clock and record texts by comparing their results
// with the expected texts. Qt Test runs a slot once for each row of the slot with the same name
// plus _data, so the column names in the two must match.
class TestTimeText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minutes_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("7") << 7 << "07";
        QTest::newRow("10") << 10 << "10";
        QTest::newRow("60") << 60 << "60";
        // Two digits are the least width, not a fixed one: a third digit must come through whole.
        QTest::newRow("255 is not cut") << 255 << "255";
    }
    void minutes()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(minutesText(unsigned(value)), text);
    }

    void twoDigits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("1") << 1 << "01";
        QTest::newRow("5") << 5 << "05";
        QTest::newRow("59") << 59 << "59";
        QTest::newRow("99") << 99 << "99";
    }
    void twoDigits()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(twoDigitText(value), text);
    }

    // The times a set-up's and an overtime's texts name.
    void minutesSeconds_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "0:00";
        QTest::newRow("half a minute") << 30 << "0:30";
        QTest::newRow("five minutes") << 300 << "5:00";
        // 125 × 60 + 7 is 7507 s. The minutes go past 59 without turning into hours, and only the
        // seconds get a leading zero.
        QTest::newRow("minutes are not padded") << 125 * 60 + 7 << "125:07";
    }
    void minutesSeconds()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(minutesSecondsText(seconds), text);
    }

    // The record's times.
    void recordTimes_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("clock");
        QTest::newRow("3:55") << 23500 << "235.00" << "3:55,00";
        QTest::newRow("five seconds and seven") << 507 << "5.07" << "0:05,07";
        QTest::newRow("two hours") << 720000 << "7200.00" << "120:00,00";
        QTest::newRow("a twentieth") << 5 << "0.05" << "0:00,05";
        // The minus has to be handled apart from the minutes: -300 / 6000 is 0 in whole numbers
        // and would lose the sign.
        QTest::newRow("three seconds owed") << -300 << "-3.00" << "-0:03,00";
    }
    void recordTimes()
    {
        QFETCH(int, hundredths);
        QFETCH(QString, seconds);
        QFETCH(QString, clock);
        QCOMPARE(secondsText(hundredths), seconds);
        // The two forms may differ in the separator alone, so the comma text is made from the same
        // column.
        QCOMPARE(secondsText(hundredths, u","_s), QString(seconds).replace(u'.', u','));
        QCOMPARE(clockTimeText(hundredths), clock);
    }

    void clockTexts()
    {
        ClockState state;
        state.initialise();
        QCOMPARE(clockText(state, 1), u"60:00"_s);
        QCOMPARE(hundredthsText(state, 1), u"00"_s);
        // Only player 2's fields change, to one-digit values, so the texts must read the right
        // player and pad each part.
        state.minuto2 = 0;
        state.segundo2 = 7;
        state.centesima2 = 3;
        QCOMPARE(clockText(state, 2), u"00:07"_s);
        QCOMPARE(hundredthsText(state, 2), u"03"_s);
        QCOMPARE(clockText(StartingTime{255, 59}), u"255:59"_s);
    }
};

QTEST_GUILESS_MAIN(TestTimeText)
#include "tst_timetext.moc"
