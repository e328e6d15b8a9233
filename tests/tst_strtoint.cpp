#include "configured.h"
#include "econverterror.h"
#include "strtoint.h"

#include <QTest>

using namespace Qt::StringLiterals;

#include <limits>

class TestStrToInt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "60" << 60;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "005" << 5;
        QTest::newRow("leading blanks") << "   7" << 7;
        QTest::newRow("plus") << "+12" << 12;
        QTest::newRow("minus") << "-5" << -5;
        QTest::newRow("blank then sign") << "  -5" << -5;
        QTest::newRow("dollar hex") << "$1F" << 31;
        QTest::newRow("x hex") << "x1f" << 31;
        QTest::newRow("X hex") << "X1F" << 31;
        QTest::newRow("0x hex") << "0x1F" << 31;
        QTest::newRow("negative hex") << "-$10" << -16;
        QTest::newRow("max") << "2147483647" << std::numeric_limits<int>::max();
        QTest::newRow("min") << "-2147483648" << std::numeric_limits<int>::min();
        QTest::newRow("hex max") << "$7FFFFFFF" << std::numeric_limits<int>::max();
    }
    void valid()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StrToInt(text), value);
    }

    void invalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("letters") << "abc";
        QTest::newRow("trailing blank") << "5 ";
        QTest::newRow("trailing letter") << "12a";
        QTest::newRow("sign only") << "-";
        QTest::newRow("blank after sign") << "- 5";
        QTest::newRow("two signs") << "+-5";
        QTest::newRow("prefix only") << "$";
        QTest::newRow("0x only") << "0x";
        QTest::newRow("bad hex digit") << "$1G";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("tab") << "\t5";
        QTest::newRow("overflow") << "2147483648";
        QTest::newRow("underflow") << "-2147483649";
        QTest::newRow("hex overflow") << "$80000000";
        QTest::newRow("huge") << "99999999999999999999";
        QTest::newRow("arabic digits") << QString::fromUtf8("\u0665");
    }
    void invalid()
    {
        QFETCH(QString, text);
        try {
            StrToInt(text);
            QFAIL("no error raised");
        } catch (const EConvertError &error) {
            QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }

    void errorMessage()
    {
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(u"abc"_s));
        try {
            StrToInt(QString());
        } catch (const EConvertError &error) {
            QCOMPARE(error.message(), u"'' is not a valid integer value"_s);
            QCOMPARE(QString::fromUtf8(error.what()), error.message());
        }
    }

    void intToStr() { QCOMPARE(IntToStr(-42), u"-42"_s); }

    void readKeepsLowEightBits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unsignedField");
        QTest::addColumn<int>("signedField");
        QTest::newRow("60") << "60" << 60 << 60;
        QTest::newRow("300") << "300" << 44 << 44;
        QTest::newRow("-5") << "-5" << 251 << -5;
        QTest::newRow("200") << "200" << 200 << -56;
    }
    void readKeepsLowEightBits()
    {
        QFETCH(QString, text);
        QFETCH(int, unsignedField);
        QFETCH(int, signedField);
        std::uint8_t minutes = 0;
        std::int8_t increment = 0;
        readConfigured(text, minutes);
        readConfigured(text, increment);
        QCOMPARE(int(minutes), unsignedField);
        QCOMPARE(int(increment), signedField);
    }

    void failedReadLeavesField()
    {
        std::uint8_t minutes = 17;
        QVERIFY_THROWS_EXCEPTION(EConvertError, readConfigured(u""_s, minutes));
        QVERIFY_THROWS_EXCEPTION(EConvertError, readConfigured(u"abc"_s, minutes));
        QCOMPARE(minutes, 17);
    }

    void startingTime_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("valid");
        QTest::newRow("60:0") << "60" << "0" << true;
        QTest::newRow("05:07") << "05" << "07" << true;
        QTest::newRow("0:0") << "0" << "0" << true;
        QTest::newRow("255:59") << "255" << "59" << true;
        QTest::newRow("256 minutes") << "256" << "0" << false;
        QTest::newRow("60 seconds") << "5" << "60" << false;
        QTest::newRow("negative minutes") << "-1" << "0" << false;
        QTest::newRow("negative seconds") << "1" << "-1" << false;
        QTest::newRow("not a number") << "cinco" << "0" << false;
        QTest::newRow("empty seconds") << "5" << "" << false;
    }
    void startingTime()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(bool, valid);
        const std::optional<StartingTime> time = readStartingTime(minutes, seconds);
        QCOMPARE(time.has_value(), valid);
        if (valid) {
            QCOMPARE(int(time->minutos), StrToInt(minutes));
            QCOMPARE(int(time->segundos), StrToInt(seconds));
        }
    }
};

QTEST_GUILESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
