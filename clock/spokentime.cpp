// SPDX-License-Identifier: GPL-3.0-or-later
#include "spokentime.h"

#include <QCoreApplication>

#include <array>

namespace {

// Puts clock times and counts into Spanish words. spokenTime splits a time into hours, minutes and
// seconds, words each part through numberWords, and glues the parts with joined; numberWords in
// turn takes off the hundreds and leaves the rest to belowHundred. The tables hold untranslated
// source texts, and each one is looked up when it is needed, so the result follows whichever
// translator is installed at the time of the call. The noun's gender travels down as a NumberForm,
// because it changes the hundreds as well as a final "uno".
QString word(const char *text)
{
    // The text arrives in a variable, which lupdate cannot read, so each literal passed here has
    // to be marked with QT_TRANSLATE_NOOP where it is written. Without a translation the Spanish
    // source text comes back.
    return QCoreApplication::translate("SpokenTime", text);
}

// 0..29, each one word.
constexpr std::array<const char *, 30> kUnits = {
    QT_TRANSLATE_NOOP("SpokenTime", "cero"), QT_TRANSLATE_NOOP("SpokenTime", "uno"),
    QT_TRANSLATE_NOOP("SpokenTime", "dos"), QT_TRANSLATE_NOOP("SpokenTime", "tres"),
    QT_TRANSLATE_NOOP("SpokenTime", "cuatro"), QT_TRANSLATE_NOOP("SpokenTime", "cinco"),
    QT_TRANSLATE_NOOP("SpokenTime", "seis"), QT_TRANSLATE_NOOP("SpokenTime", "siete"),
    QT_TRANSLATE_NOOP("SpokenTime", "ocho"), QT_TRANSLATE_NOOP("SpokenTime", "nueve"),
    QT_TRANSLATE_NOOP("SpokenTime", "diez"), QT_TRANSLATE_NOOP("SpokenTime", "once"),
    QT_TRANSLATE_NOOP("SpokenTime", "doce"), QT_TRANSLATE_NOOP("SpokenTime", "trece"),
    QT_TRANSLATE_NOOP("SpokenTime", "catorce"), QT_TRANSLATE_NOOP("SpokenTime", "quince"),
    QT_TRANSLATE_NOOP("SpokenTime", "dieciséis"), QT_TRANSLATE_NOOP("SpokenTime", "diecisiete"),
    QT_TRANSLATE_NOOP("SpokenTime", "dieciocho"), QT_TRANSLATE_NOOP("SpokenTime", "diecinueve"),
    QT_TRANSLATE_NOOP("SpokenTime", "veinte"), QT_TRANSLATE_NOOP("SpokenTime", "veintiuno"),
    QT_TRANSLATE_NOOP("SpokenTime", "veintidós"), QT_TRANSLATE_NOOP("SpokenTime", "veintitrés"),
    QT_TRANSLATE_NOOP("SpokenTime", "veinticuatro"), QT_TRANSLATE_NOOP("SpokenTime", "veinticinco"),
    QT_TRANSLATE_NOOP("SpokenTime", "veintiséis"), QT_TRANSLATE_NOOP("SpokenTime", "veintisiete"),
    QT_TRANSLATE_NOOP("SpokenTime", "veintiocho"), QT_TRANSLATE_NOOP("SpokenTime", "veintinueve"),
};

// 30, 40, ... 90.
constexpr std::array<const char *, 7> kTens = {
    QT_TRANSLATE_NOOP("SpokenTime", "treinta"), QT_TRANSLATE_NOOP("SpokenTime", "cuarenta"),
    QT_TRANSLATE_NOOP("SpokenTime", "cincuenta"), QT_TRANSLATE_NOOP("SpokenTime", "sesenta"),
    QT_TRANSLATE_NOOP("SpokenTime", "setenta"), QT_TRANSLATE_NOOP("SpokenTime", "ochenta"),
    QT_TRANSLATE_NOOP("SpokenTime", "noventa"),
};

// 100 ("ciento" when more follows), 200, ... 900; masculine and feminine.
constexpr std::array<const char *, 9> kHundreds = {
    QT_TRANSLATE_NOOP("SpokenTime", "ciento"), QT_TRANSLATE_NOOP("SpokenTime", "doscientos"),
    QT_TRANSLATE_NOOP("SpokenTime", "trescientos"), QT_TRANSLATE_NOOP("SpokenTime", "cuatrocientos"),
    QT_TRANSLATE_NOOP("SpokenTime", "quinientos"), QT_TRANSLATE_NOOP("SpokenTime", "seiscientos"),
    QT_TRANSLATE_NOOP("SpokenTime", "setecientos"), QT_TRANSLATE_NOOP("SpokenTime", "ochocientos"),
    QT_TRANSLATE_NOOP("SpokenTime", "novecientos"),
};
// Must stay in step with kHundreds: the same index, the hundreds digit less 1, is used for both.
// "ciento" has one form for both genders.
constexpr std::array<const char *, 9> kHundredsFeminine = {
    QT_TRANSLATE_NOOP("SpokenTime", "ciento"), QT_TRANSLATE_NOOP("SpokenTime", "doscientas"),
    QT_TRANSLATE_NOOP("SpokenTime", "trescientas"), QT_TRANSLATE_NOOP("SpokenTime", "cuatrocientas"),
    QT_TRANSLATE_NOOP("SpokenTime", "quinientas"), QT_TRANSLATE_NOOP("SpokenTime", "seiscientas"),
    QT_TRANSLATE_NOOP("SpokenTime", "setecientas"), QT_TRANSLATE_NOOP("SpokenTime", "ochocientas"),
    QT_TRANSLATE_NOOP("SpokenTime", "novecientas"),
};

// 1..99 without the hundreds; a last "uno" takes the noun's form.
QString belowHundred(int n, NumberForm form)
{
    // 11 is left out because "once" does not change before a noun. 31, 41 and so on enter this
    // block but match neither case; they are split further down, and the recursive call with 1
    // picks "un" or "una".
    if (n % 10 == 1 && n != 11 && form != NumberForm::Alone) {
        const bool masculine = form == NumberForm::Masculine;
        if (n == 1)
            return masculine ? word(QT_TRANSLATE_NOOP("SpokenTime", "un")) : word(QT_TRANSLATE_NOOP("SpokenTime", "una"));
        if (n == 21)
            return masculine ? word(QT_TRANSLATE_NOOP("SpokenTime", "veintiún"))
                             : word(QT_TRANSLATE_NOOP("SpokenTime", "veintiuna"));
    }
    // n must be 0 to 99, which numberWords ensures; the table index is not checked here.
    if (n < 30)
        return word(kUnits[std::size_t(n)]);
    // The table starts at 30, hence the 3: 45 gives index 4 - 3 = 1, "cuarenta".
    QString tens = word(kTens[std::size_t(n / 10 - 3)]);
    // Without this, 40 would go on to read "cuarenta y cero".
    if (n % 10 == 0)
        return tens;
    //: A number from 31 to 99: the tens and the units ("treinta y uno").
    return QCoreApplication::translate("SpokenTime", "%1 y %2").arg(tens, belowHundred(n % 10, form));
}

QString joined(const QString &larger, const QString &smaller)
{
    //: A time said in parts, the larger first: "cinco minutos diez segundos".
    return QCoreApplication::translate("SpokenTime", "%1 %2").arg(larger, smaller);
}

} // namespace

QString numberWords(int n, NumberForm form)
{
    // This range also keeps the table indexes valid further down: 999 / 100 - 1 is 8, the last
    // hundreds entry.
    if (n < 0 || n > 999)
        return QString::number(n);
    if (n < 100)
        return belowHundred(n, form);
    // Exactly 100 has a word of its own; the tables' "ciento" serves 101 to 199.
    if (n == 100)
        return word(QT_TRANSLATE_NOOP("SpokenTime", "cien"));
    // Alone shares the masculine table: 200 by itself is "doscientos".
    const auto &hundreds = form == NumberForm::Feminine ? kHundredsFeminine : kHundreds;
    QString head = word(hundreds[std::size_t(n / 100 - 1)]);
    if (n % 100 == 0)
        return head;
    // The form is passed on so that both halves agree with the noun: 221 Feminine is "doscientas
    // veintiuna".
    return joined(head, belowHundred(n % 100, form));
}

QString spokenMinutes(int minutes)
{
    // The count is passed to translate to choose the plural form, while %1 stays free for the
    // words. With 1 the catalogue's singular gives "un minuto"; without the catalogue the source
    // text would give "un minutos".
    return QCoreApplication::translate("SpokenTime", "%1 minutos", nullptr, minutes)
        .arg(numberWords(minutes, NumberForm::Masculine));
}

QString spokenSeconds(int seconds)
{
    return QCoreApplication::translate("SpokenTime", "%1 segundos", nullptr, seconds)
        .arg(numberWords(seconds, NumberForm::Masculine));
}

QString spokenMoves(int moves)
{
    // "jugadas" is feminine, so 21 is "veintiuna jugadas", not "veintiún".
    return QCoreApplication::translate("SpokenTime", "%1 jugadas", nullptr, moves)
        .arg(numberWords(moves, NumberForm::Feminine));
}

QString spokenPeriods(int periods)
{
    return QCoreApplication::translate("SpokenTime", "%1 periodos", nullptr, periods)
        .arg(numberWords(periods, NumberForm::Masculine));
}

QString spokenTime(int hundredths, Phrasing phrasing)
{
    // Integer division drops the hundredths: 5999 is 59 seconds, not a minute. Anything from 99
    // down counts as 0.
    const int total = hundredths > 0 ? hundredths / 100 : 0;
    const int hours = total / 3600;
    const int minutes = total % 3600 / 60;
    const int seconds = total % 60;
    QString said;
    if (hours > 0)
        said = QCoreApplication::translate("SpokenTime", "%1 horas", nullptr, hours)
                   .arg(numberWords(hours, NumberForm::Feminine));
    if (minutes > 0)
        said = said.isEmpty() ? spokenMinutes(minutes) : joined(said, spokenMinutes(minutes));
    // The second condition catches a total of 0, which would otherwise give an empty string.
    if (seconds > 0 || said.isEmpty()) {
        // With no larger part before it the unit is kept even in Short phrasing, since a bare
        // "diez" would not say what it counts.
        if (said.isEmpty())
            return spokenSeconds(seconds);
        // The bare number takes the Alone form: 301 seconds is "cinco minutos uno" when Short,
        // "cinco minutos un segundo" when Long.
        said = joined(said, phrasing == Phrasing::Short ? numberWords(seconds) : spokenSeconds(seconds));
    }
    return said;
}
