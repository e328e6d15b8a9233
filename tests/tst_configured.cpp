// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the configuration: the order of reading, the leading zeros, the
// increment's refusals, the first time out of range and its message, and the
// starting time the flag-fall reset reads.
#include "configured.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Verdict = ConfigurationCheck::Verdict;
// Makes the verdict usable as a column type in the test tables. The macro has to stand outside any
// namespace, hence its place before the unnamed one.
Q_DECLARE_METATYPE(Verdict)

namespace {

// "m1 m2 s1 s2" of a ConfiguredTimes, in the reading order.
QStringList inReadingOrder(const ConfiguredTimes &t)
{
    // Both minutes come before both seconds, the order in which checkConfiguration reads them. The
    // rows of check_data are written in this order, and it decides which fields have their zeros
    // when reading stops.
    return {t.minutos1, t.minutos2, t.segundos1, t.segundos2};
}

// The inverse of inReadingOrder. The list must hold four texts, as at() doesn't accept an index
// beyond the end.
ConfiguredTimes fromReadingOrder(const QStringList &t)
{
    ConfiguredTimes times;
    times.minutos1 = t.at(0);
    times.minutos2 = t.at(1);
    times.segundos1 = t.at(2);
    times.segundos2 = t.at(3);
    return times;
}

// Turns the field of a result into text, so that a table can name it and a failed comparison
// prints something readable. No field gives "-".
QString fieldName(const std::optional<SetupField> &field)
{
    if (!field)
        return u"-"_s;
    switch (*field) {
    case SetupField::Minutos1: return u"minutos1"_s;
    case SetupField::Minutos2: return u"minutos2"_s;
    case SetupField::Segundos1: return u"segundos1"_s;
    case SetupField::Segundos2: return u"segundos2"_s;
    default: break;
    }
    // A field other than the four times gives a text that no row expects, so it fails the
    // comparison instead of passing unnoticed.
    return u"?"_s;
}

} // namespace

// Tests the reading rules as functions from texts to results, with no window involved.
// checkConfiguration takes all the fields of an apply and returns a verdict along with the texts
// as they should be shown afterwards; readStartingTime takes one pair of texts and returns a time
// or nothing.
class TestConfigured : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data()
    {
        // Typed: increment, then minutes 1, minutes 2, seconds 1, seconds 2.
        QTest::addColumn<QString>("incremento");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("textsAfter");
        QTest::addColumn<int>("incrementAfter");
        QTest::addColumn<QString>("incrementMessage");

        const QString noMessage;
        const QString less50 = u"Introduzca incrementos menores a 50 segundos"_s;
        const QString atLeast0 = u"Introduzca incrementos de 0 segundos o más"_s;

        // One-character numbers get a zero in front, so "5" and "0" change and "12" doesn't.
        QTest::newRow("accepted, zeros put in")
            << "3" << QStringList{"5", "12", "7", "0"} << Verdict::Accepted << "-" << noMessage
            << QStringList{"05", "12", "07", "00"} << 3 << noMessage;
        QTest::newRow("limits")
            << "49" << QStringList{"255", "0", "59", "0"} << Verdict::Accepted << "-" << noMessage
            << QStringList{"255", "00", "59", "00"} << 49 << noMessage;
        // $A is 10 and x1 is 1. All four texts have at least two characters, so none gets a zero.
        QTest::newRow("hex and blanks keep their text")
            << "0" << QStringList{"$A", " 5", "x1", "007"} << Verdict::Accepted << "-" << noMessage
            << QStringList{"$A", " 5", "x1", "007"} << 0 << noMessage;
        // A refused increment doesn't refuse the configuration: the verdict is still Accepted, the
        // value becomes 0 and the message travels in its own member.
        QTest::newRow("increment 50")
            << "50" << QStringList{"5", "5", "5", "5"} << Verdict::Accepted << "-" << noMessage
            << QStringList{"05", "05", "05", "05"} << 0 << less50;
        QTest::newRow("increment -1")
            << "-1" << QStringList{"5", "5", "5", "5"} << Verdict::Accepted << "-" << noMessage
            << QStringList{"05", "05", "05", "05"} << 0 << atLeast0;
        // "y" would be unreadable too, but reading has stopped by then, so it isn't reported and
        // no "5" gets a zero. The faulty increment is reported without a field. The message has no
        // full stop here; the message box in the window adds one.
        QTest::newRow("increment no integer: nothing else read")
            << "3x" << QStringList{"5", "y", "5", "5"} << Verdict::Unreadable << "-"
            << u"'3x' is not a valid integer value"_s << QStringList{"5", "y", "5", "5"} << 0 << noMessage;
        QTest::newRow("seconds 2 empty: zeros on the fields before")
            << "0" << QStringList{"5", "7", "1", ""} << Verdict::Unreadable << "segundos2"
            << u"'' is not a valid integer value"_s << QStringList{"05", "07", "01", ""} << 0 << noMessage;
        QTest::newRow("minutes 2 no integer: later fields untouched")
            << "0" << QStringList{"5", "abc", "1", "2"} << Verdict::Unreadable << "minutos2"
            << u"'abc' is not a valid integer value"_s << QStringList{"05", "abc", "1", "2"} << 0 << noMessage;
        // 300 is out of range, but ranges are judged only after all four times have been read.
        // Reading therefore goes on, puts the zero on minutes 2 and stops at "z", which decides
        // the verdict.
        QTest::newRow("unreadable wins over an earlier range fault")
            << "0" << QStringList{"300", "5", "z", "5"} << Verdict::Unreadable << "segundos1"
            << u"'z' is not a valid integer value"_s << QStringList{"300", "05", "z", "5"} << 0 << noMessage;
        // The increment's message is kept even when a later field makes the whole check fail, so a
        // caller can show both.
        QTest::newRow("increment refused, then a time unreadable")
            << "60" << QStringList{"q", "5", "5", "5"} << Verdict::Unreadable << "minutos1"
            << u"'q' is not a valid integer value"_s << QStringList{"q", "5", "5", "5"} << 0 << less50;
        // Here all four fields were read, so every one-character time has its zero, including
        // those after the refused field.
        QTest::newRow("minutes 1: 256")
            << "0" << QStringList{"256", "5", "5", "5"} << Verdict::OutOfRange << "minutos1"
            << u"Los minutos del jugador 1 deben estar entre 0 y 255."_s
            << QStringList{"256", "05", "05", "05"} << 0 << noMessage;
        QTest::newRow("minutes 2: -1")
            << "0" << QStringList{"5", "-1", "5", "5"} << Verdict::OutOfRange << "minutos2"
            << u"Los minutos del jugador 2 deben estar entre 0 y 255."_s
            << QStringList{"05", "-1", "05", "05"} << 0 << noMessage;
        QTest::newRow("seconds 1: 60")
            << "0" << QStringList{"5", "5", "60", "5"} << Verdict::OutOfRange << "segundos1"
            << u"Los segundos del jugador 1 deben estar entre 0 y 59."_s
            << QStringList{"05", "05", "60", "05"} << 0 << noMessage;
        QTest::newRow("seconds 2: hex 60")
            << "0" << QStringList{"5", "5", "5", "0x3C"} << Verdict::OutOfRange << "segundos2"
            << u"Los segundos del jugador 2 deben estar entre 0 y 59."_s
            << QStringList{"05", "05", "05", "0x3C"} << 0 << noMessage;
        // With two times out of range the first in reading order is reported: minutes 2 comes
        // before seconds 1, although seconds 1 belongs to the first player.
        QTest::newRow("minutes 2 refused before seconds 1")
            << "0" << QStringList{"5", "256", "60", "5"} << Verdict::OutOfRange << "minutos2"
            << u"Los minutos del jugador 2 deben estar entre 0 y 255."_s
            << QStringList{"05", "256", "60", "05"} << 0 << noMessage;
    }
    void check()
    {
        QFETCH(QString, incremento);
        QFETCH(QStringList, typed);
        QFETCH(Verdict, verdict);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QFETCH(QStringList, textsAfter);
        QFETCH(int, incrementAfter);
        QFETCH(QString, incrementMessage);

        const ConfigurationCheck result = checkConfiguration(incremento, fromReadingOrder(typed));
        QCOMPARE(result.verdict, verdict);
        QCOMPARE(fieldName(result.field), field);
        QCOMPARE(result.message, message);
        QCOMPARE(inReadingOrder(result.texts), textsAfter);
        QCOMPARE(result.incrementMessage, incrementMessage);
        // The increment is compared for accepted configurations alone; in the other rows
        // incrementAfter is not looked at.
        if (verdict != Verdict::Accepted)
            return;
        QCOMPARE(result.incremento, incrementAfter);
    }

    void acceptedTimes()
    {
        // Four different values in reading order, so that a mix-up between players or units would
        // show. They regroup as 255:59 for player 1 and, with 0x10 read as 16, 16:07 for player 2.
        const ConfigurationCheck result
            = checkConfiguration(u"0"_s, fromReadingOrder({u"255"_s, u"0x10"_s, u"59"_s, u"7"_s}));
        QCOMPARE(result.verdict, Verdict::Accepted);
        QCOMPARE(int(result.time1.minutos), 255);
        QCOMPARE(int(result.time1.segundos), 59);
        QCOMPARE(int(result.time2.minutos), 16);
        QCOMPARE(int(result.time2.segundos), 7);
    }

    // The limits are the same as for an apply: 0 to 255 minutes and 0 to 59 seconds, with hex
    // accepted, so $10 and x3B give 16:59. One bad text makes the whole time invalid.
    void startingTime_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("s");
        QTest::newRow("60:0") << "60" << "0" << true << 60 << 0;
        QTest::newRow("05:07") << "05" << "07" << true << 5 << 7;
        QTest::newRow("0:0") << "0" << "0" << true << 0 << 0;
        QTest::newRow("255:59") << "255" << "59" << true << 255 << 59;
        QTest::newRow("hex") << "$10" << "x3B" << true << 16 << 59;
        // In the invalid rows the two zeros just fill the columns and are never compared.
        QTest::newRow("256 minutes") << "256" << "0" << false << 0 << 0;
        QTest::newRow("60 seconds") << "5" << "60" << false << 0 << 0;
        QTest::newRow("negative minutes") << "-1" << "0" << false << 0 << 0;
        QTest::newRow("negative seconds") << "1" << "-1" << false << 0 << 0;
        QTest::newRow("not a number") << "cinco" << "0" << false << 0 << 0;
        QTest::newRow("empty seconds") << "5" << "" << false << 0 << 0;
    }
    void startingTime()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(bool, valid);
        QFETCH(int, m);
        QFETCH(int, s);
        const std::optional<StartingTime> time = readStartingTime(minutes, seconds);
        QCOMPARE(time.has_value(), valid);
        // An invalid time is an empty optional, so its members may be read only when one was
        // returned.
        if (valid) {
            QCOMPARE(int(time->minutos), m);
            QCOMPARE(int(time->segundos), s);
        }
    }
};

// No widgets are used here, so an application without a GUI is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(TestConfigured)
#include "tst_configured.moc"
