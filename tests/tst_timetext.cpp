// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetext.h"

#include <QTest>

using namespace Qt::StringLiterals;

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

    void clockTexts()
    {
        ClockState state;
        state.initialise();
        QCOMPARE(clockText(state, 1), u"60:00"_s);
        QCOMPARE(hundredthsText(state, 1), u"00"_s);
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
