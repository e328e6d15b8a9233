// SPDX-License-Identifier: GPL-3.0-or-later
// The times as the voice says them: words a listener follows at speed, never
// figures a speech engine would read as a time of day.
#include "plurals.h"
#include "spokentime.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks Spanish wording at two levels: numberWords on its own, then the phrases that spokenTime,
// spokenMoves and spokenPeriods return. Each slot ending in _data fills a table, and Qt Test runs
// the slot of the same name once for each row, which fetches the columns by name and compares the
// whole string, accents included. The plural forms are installed once, before the first table. The
// two enums are declared as metatypes because table columns store their values as QVariant.
Q_DECLARE_METATYPE(NumberForm)
Q_DECLARE_METATYPE(Phrasing)

class TestSpokenTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the other slots, and a failed check here keeps them from running,
    // so a failed install shows up once instead of as a wrong phrase in many rows.
    void initTestCase() { QVERIFY(ClockPlurals::install()); }

    // The rows sit where Spanish changes its form: the accents, the single words up to
    // veintinueve, the "y" from thirty-one on, and the hundreds.
    void numbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<NumberForm>("form");
        QTest::addColumn<QString>("said");
        QTest::newRow("zero") << 0 << NumberForm::Alone << u"cero"_s;
        // One has three forms: "uno" when no noun follows, "un" and "una" before one. The same
        // choice returns in 21, 31 and 101.
        QTest::newRow("one alone") << 1 << NumberForm::Alone << u"uno"_s;
        QTest::newRow("one before a masculine noun") << 1 << NumberForm::Masculine << u"un"_s;
        QTest::newRow("one before a feminine noun") << 1 << NumberForm::Feminine << u"una"_s;
        QTest::newRow("eleven keeps its form") << 11 << NumberForm::Masculine << u"once"_s;
        QTest::newRow("sixteen, one word with its accent") << 16 << NumberForm::Alone << u"dieciséis"_s;
        QTest::newRow("twenty") << 20 << NumberForm::Alone << u"veinte"_s;
        QTest::newRow("twenty-one alone") << 21 << NumberForm::Alone << u"veintiuno"_s;
        QTest::newRow("twenty-one masculine") << 21 << NumberForm::Masculine << u"veintiún"_s;
        QTest::newRow("twenty-one feminine") << 21 << NumberForm::Feminine << u"veintiuna"_s;
        QTest::newRow("twenty-two") << 22 << NumberForm::Alone << u"veintidós"_s;
        QTest::newRow("thirty") << 30 << NumberForm::Alone << u"treinta"_s;
        QTest::newRow("thirty-one masculine") << 31 << NumberForm::Masculine << u"treinta y un"_s;
        QTest::newRow("forty-five") << 45 << NumberForm::Alone << u"cuarenta y cinco"_s;
        QTest::newRow("fifty-nine") << 59 << NumberForm::Alone << u"cincuenta y nueve"_s;
        QTest::newRow("ninety-nine") << 99 << NumberForm::Alone << u"noventa y nueve"_s;
        // Exactly 100 is "cien"; with anything after it the word is "ciento", as in the next two
        // rows.
        QTest::newRow("a hundred") << 100 << NumberForm::Alone << u"cien"_s;
        QTest::newRow("a hundred and one masculine") << 101 << NumberForm::Masculine << u"ciento un"_s;
        QTest::newRow("a hundred and twenty") << 120 << NumberForm::Alone << u"ciento veinte"_s;
        QTest::newRow("two hundred masculine") << 200 << NumberForm::Masculine << u"doscientos"_s;
        // The hundreds agree with the noun too, so the form matters even for a number that does
        // not end in one.
        QTest::newRow("two hundred feminine") << 200 << NumberForm::Feminine << u"doscientas"_s;
        QTest::newRow("the clock's most minutes") << 255 << NumberForm::Masculine << u"doscientos cincuenta y cinco"_s;
        QTest::newRow("five hundred") << 500 << NumberForm::Alone << u"quinientos"_s;
        // At 1000 the result is the figures themselves, not words.
        QTest::newRow("beyond words") << 1000 << NumberForm::Alone << u"1000"_s;
    }
    void numbers()
    {
        QFETCH(int, number);
        QFETCH(NumberForm, form);
        QFETCH(QString, said);
        QCOMPARE(numberWords(number, form), said);
    }

    void times_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<Phrasing>("phrasing");
        QTest::addColumn<QString>("said");
        // Builds the hundredths spokenTime takes: 0 h 5 min 10 s is 310 s, so 31000; cc adds
        // single hundredths on top.
        const auto time = [](int h, int m, int s, int cc = 0) { return ((h * 60 + m) * 60 + s) * 100 + cc; };
        QTest::newRow("nothing left") << 0 << Phrasing::Long << u"cero segundos"_s;
        QTest::newRow("below zero is nothing") << -50 << Phrasing::Long << u"cero segundos"_s;
        // Hundredths are cut off, not rounded: 99 of them still say zero seconds.
        QTest::newRow("hundredths are not said") << time(0, 0, 0, 99) << Phrasing::Long << u"cero segundos"_s;
        QTest::newRow("one second") << time(0, 0, 1) << Phrasing::Long << u"un segundo"_s;
        QTest::newRow("forty-five seconds") << time(0, 0, 45, 37) << Phrasing::Long << u"cuarenta y cinco segundos"_s;
        QTest::newRow("twenty-one seconds") << time(0, 0, 21) << Phrasing::Long << u"veintiún segundos"_s;
        QTest::newRow("one minute") << time(0, 1, 0) << Phrasing::Long << u"un minuto"_s;
        QTest::newRow("one minute one second") << time(0, 1, 1) << Phrasing::Long << u"un minuto un segundo"_s;
        QTest::newRow("five ten") << time(0, 5, 10) << Phrasing::Long << u"cinco minutos diez segundos"_s;
        // The short phrasing drops "segundos" only when minutes come before it; the next row, with
        // seconds alone, keeps the noun.
        QTest::newRow("five ten, short") << time(0, 5, 10) << Phrasing::Short << u"cinco minutos diez"_s;
        QTest::newRow("under a minute, short") << time(0, 0, 45) << Phrasing::Short << u"cuarenta y cinco segundos"_s;
        QTest::newRow("whole minutes") << time(0, 30, 0) << Phrasing::Long << u"treinta minutos"_s;
        QTest::newRow("an hour") << time(1, 0, 0) << Phrasing::Long << u"una hora"_s;
        QTest::newRow("an hour five minutes") << time(1, 5, 0) << Phrasing::Long << u"una hora cinco minutos"_s;
        // A part that is zero is left out, even between two others; "cero segundos" is said only
        // when nothing else remains.
        QTest::newRow("hours, no minutes, seconds") << time(2, 0, 7) << Phrasing::Long << u"dos horas siete segundos"_s;
        // 4 h 15 min is 255 minutes, the same top value as in the numbers table.
        QTest::newRow("the most the clock holds") << time(4, 15, 59, 99) << Phrasing::Long
                                                   << u"cuatro horas quince minutos cincuenta y nueve segundos"_s;
    }
    void times()
    {
        QFETCH(int, hundredths);
        QFETCH(Phrasing, phrasing);
        QFETCH(QString, said);
        QCOMPARE(spokenTime(hundredths, phrasing), said);
    }

    void counts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("periods");
        // Zero takes the plural noun; only exactly one takes the singular.
        QTest::newRow("none") << 0 << u"cero jugadas"_s << u"cero periodos"_s;
        QTest::newRow("one") << 1 << u"una jugada"_s << u"un periodo"_s;
        QTest::newRow("two") << 2 << u"dos jugadas"_s << u"dos periodos"_s;
        // One count checks both genders: "jugadas" needs "veintiuna", "periodos" needs "veintiún",
        // and both nouns stay plural although the number ends in one.
        QTest::newRow("twenty-one") << 21 << u"veintiuna jugadas"_s << u"veintiún periodos"_s;
    }
    void counts()
    {
        QFETCH(int, count);
        QFETCH(QString, moves);
        QFETCH(QString, periods);
        QCOMPARE(spokenMoves(count), moves);
        QCOMPARE(spokenPeriods(count), periods);
    }
};

QTEST_GUILESS_MAIN(TestSpokenTime)
#include "tst_spokentime.moc"
