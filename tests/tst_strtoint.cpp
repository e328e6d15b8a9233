// SPDX-License-Identifier: GPL-3.0-or-later
#include "econverterror.h"
#include "strtoint.h"

#include <QTest>

using namespace Qt::StringLiterals;

#include <limits>

// Checks the text-to-integer conversion from both sides: accepted texts against their values,
// refused ones against the exact message of the exception. Qt Test runs each `_data` slot first
// and then the slot of the same name once per row, so a new case needs only a new row. The last
// two slots check the error object itself and the conversion back to text.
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
        // The sign stands before the prefix and applies to the whole number: $10 is 1 x 16 + 0 =
        // 16, so -16.
        QTest::newRow("negative hex") << "-$10" << -16;
        QTest::newRow("max") << "2147483647" << std::numeric_limits<int>::max();
        // The magnitude 2147483648 is one more than an int holds, so negating a parsed positive
        // int could not give this value.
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
        // Blanks may lead, as in "   7", but a tab is no blank here.
        QTest::newRow("tab") << "\t5";
        QTest::newRow("overflow") << "2147483648";
        QTest::newRow("underflow") << "-2147483649";
        // $80000000 is 2147483648, one past the maximum; it must raise, not wrap round to the
        // minimum.
        QTest::newRow("hex overflow") << "$80000000";
        // Too large even for 64 bits, so checking the range after a 64-bit parse is not enough.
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
            // The message quotes the text untrimmed: "5 " gives '5 ' with its blank.
            QCOMPARE(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }

    void errorMessage()
    {
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(u"abc"_s));
        try {
            // A null string must read as an empty one in the message.
            StrToInt(QString());
        } catch (const EConvertError &error) {
            QCOMPARE(error.message(), u"'' is not a valid integer value"_s);
            QCOMPARE(QString::fromUtf8(error.what()), error.message());
        }
    }

    void intToStr() { QCOMPARE(IntToStr(-42), u"-42"_s); }
};

QTEST_GUILESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
