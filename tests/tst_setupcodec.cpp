// SPDX-License-Identifier: GPL-3.0-or-later
// The one stored form of a set-up: what is written reads back the same, and
// the files this clock's last release wrote (tests/data: own controls, "Última
// configuración" and journals, written by that release as a player would
// have left them) read back the set-up they were written from.
#include "journal.h"
#include "presets.h"
#include "savedpresets.h"
#include "setupcodec.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(KeptSetUp)

namespace {

// The test's own description of a kept set-up, field by field.
QString describe(const KeptSetUp &k)
{
    const Setup &s = k.setup;
    const TimeControl &c = s.control;
    const TimingMethod &m = s.method;
    QString text = u"%1:%2 %3:%4 inc %5 on %6 mode %7 stages %8 %9/%10 %11/%12 first %13 fall %14"_s
                       .arg(s.time1.minutos).arg(s.time1.segundos).arg(s.time2.minutos).arg(s.time2.segundos)
                       .arg(s.increment).arg(s.incrementOn).arg(int(c.delayMode)).arg(c.stageCount)
                       .arg(c.stage1Moves).arg(c.stage2Minutes).arg(c.stage2Moves).arg(c.stage3Minutes)
                       .arg(int(c.incrementStart)).arg(int(c.flagFall));
    for (const StageTiming &t : m.stageTiming)
        text += u" %1:%2"_s.arg(int(t.mode)).arg(t.seconds);
    text += u" overtime %1 %2x%3 %4/%5"_s.arg(int(m.overtime)).arg(m.periods).arg(m.periodSeconds)
                .arg(m.canadianMoves).arg(m.canadianMinutes);
    text += u" warning %1 %2 %3"_s.arg(s.warning.seconds1).arg(s.warning.seconds2).arg(s.warning.countMainTime);
    return text + u" names %1/%2 input %3 keys '%4' '%5' port '%6'"_s.arg(k.names[0], k.names[1])
                      .arg(int(k.input)).arg(k.key1, k.key2, k.port);
}

// Ana against Luis as the last release's sample was set up: 90:00 and
// 85:30, Bronstein 30 s without it at the first press, 40 moves then 30
// minutes for the rest, clocks stopped at a flag fall, a warning at 20 s for
// Ana and none for Luis, keys "a" and "ñ", the port /dev/ttyUSB0.
KeptSetUp stagesSetUp()
{
    KeptSetUp k;
    Setup &s = k.setup;
    s.time1 = {90, 0};
    s.time2 = {85, 30};
    s.increment = 30;
    s.incrementOn = true;
    s.control.delayMode = DelayMode::Bronstein;
    s.control.stageCount = 2;
    s.control.stage1Moves = 40;
    s.control.stage2Minutes = 30;
    s.control.incrementStart = IncrementStart::AfterEachMove;
    s.control.flagFall = FlagFallAction::StopClocks;
    s.warning = {20, 0, false};
    k.names = {u"Ana"_s, u"Luis"_s};
    k.input = InputMode::Keys;
    k.key1 = u"a"_s;
    k.key2 = u"ñ"_s;
    k.port = u"/dev/ttyUSB0"_s;
    return k;
}

// Go as the last release's other sample was set up: 20:00 each, byo-yomi
// 5×30 s, the main time's last seconds counted, the mouse, the port COM3.
KeptSetUp byoYomiSetUp()
{
    KeptSetUp k;
    Setup &s = k.setup;
    s.time1 = {20, 0};
    s.time2 = {20, 0};
    s.method.overtime = Overtime::ByoYomi;
    s.method.periods = 5;
    s.method.periodSeconds = 30;
    s.warning.countMainTime = true;
    k.names = {u"Sensei"_s, u"Jugador 2"_s};
    k.port = u"COM3"_s;
    return k;
}

KeptSetUp threeStagesWithModes()
{
    KeptSetUp k;
    Setup &s = k.setup;
    s.time1 = {120, 0};
    s.time2 = {7, 5};
    s.control.stageCount = 3;
    s.control.stage1Moves = 40;
    s.control.stage2Moves = 20;
    s.control.stage2Minutes = 60;
    s.control.stage3Minutes = 15;
    s.method.stageTiming = {StageTiming{DelayMode::None, 0}, StageTiming{DelayMode::SimpleDelay, 5},
                            StageTiming{DelayMode::Fischer, 30}};
    s.warning = {kAutomaticWarning, 600, true};
    k.names = {u"Ana, la de \"Rojas\""_s, QString()};
    k.input = InputMode::ExternalButtons;
    k.key1 = u"="_s;
    return k;
}

KeptSetUp canadian()
{
    KeptSetUp k;
    k.setup.time1 = k.setup.time2 = {0, 30};
    k.setup.method.overtime = Overtime::Canadian;
    k.setup.method.canadianMoves = 25;
    k.setup.method.canadianMinutes = 5;
    return k;
}

QSettings *sample(QTemporaryDir &dir, const QString &name)
{
    // A copy: QSettings may write what it read.
    const QString copy = dir.filePath(name);
    QFile::copy(QFINDTESTDATA(u"data/"_s + name), copy);
    return new QSettings(copy, QSettings::IniFormat);
}

QByteArray sampleBytes(const QString &name)
{
    QFile file(QFINDTESTDATA(u"data/"_s + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSetupCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBackWhatItWrote_data()
    {
        QTest::addColumn<KeptSetUp>("kept");
        QTest::newRow("the start-up set-up") << KeptSetUp{};
        QTest::newRow("two stages, Bronstein, keys") << stagesSetUp();
        QTest::newRow("byo-yomi") << byoYomiSetUp();
        QTest::newRow("three stages with their modes") << threeStagesWithModes();
        QTest::newRow("Canadian") << canadian();
    }
    void readsBackWhatItWrote()
    {
        QFETCH(KeptSetUp, kept);
        const std::optional<KeptSetUp> read = keptSetUpFromMap(keptSetUpToMap(kept));
        QVERIFY(read);
        QCOMPARE(describe(*read), describe(kept));
        QVERIFY(*read == kept);
        const std::optional<Setup> setup = setupFromMap(setupToMap(kept.setup));
        QVERIFY(setup && *setup == kept.setup);

        // The same through "Última configuración" in a file.
        QTemporaryDir dir;
        QSettings settings(dir.filePath(u"tavorin.conf"_s), QSettings::IniFormat);
        writeLastSetUp(settings, kept);
        QSettings again(settings.fileName(), QSettings::IniFormat);
        const std::optional<KeptSetUp> kept2 = readLastSetUp(again);
        QVERIFY(kept2);
        QCOMPARE(describe(*kept2), describe(kept));
    }

    // Plain values under the clock's own keys: no window's field names.
    void keepsPlainValues()
    {
        const QVariantMap map = keptSetUpToMap(stagesSetUp());
        const QStringList keys{u"minutos1"_s, u"segundos1"_s, u"minutos2"_s, u"segundos2"_s, u"incremento"_s,
                               u"usarIncremento"_s, u"modo"_s, u"incrementoInicio"_s, u"etapas"_s,
                               u"jugadasEtapa1"_s, u"minutosEtapa2"_s, u"alCaer"_s, u"modoEtapa1"_s,
                               u"modoEtapa2"_s, u"modoEtapa3"_s, u"metodo"_s, u"aviso1"_s, u"aviso2"_s,
                               u"contarPrincipal"_s, u"nombre1"_s, u"nombre2"_s, u"entrada"_s, u"tecla1"_s,
                               u"tecla2"_s, u"puerto"_s};
        QStringList sortedKeys = keys;
        sortedKeys.sort();
        QCOMPARE(map.keys(), sortedKeys);
        QCOMPARE(map.value(u"modo"_s).toInt(), 1); // counted from Fischer, as "Modo" lists them
        QCOMPARE(map.value(u"entrada"_s).toInt(), 1);
        QCOMPARE(map.value(u"tecla2"_s).toString(), u"ñ"_s);
    }

    void refusesWhatItCannotReadWhole_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("input 3") << u"entrada"_s << QVariant(3);
        QTest::newRow("input missing") << u"entrada"_s << QVariant();
        QTest::newRow("a key of two characters") << u"tecla1"_s << QVariant(u"ab"_s);
        QTest::newRow("a name as a number") << u"nombre1"_s << QVariant(5);
        QTest::newRow("four stages") << u"etapas"_s << QVariant(4);
        QTest::newRow("minutes 256") << u"minutos2"_s << QVariant(256);
    }
    void refusesWhatItCannotReadWhole()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QVariantMap map = keptSetUpToMap(stagesSetUp());
        if (value.isValid())
            map.insert(key, value);
        else
            map.remove(key);
        QVERIFY(!keptSetUpFromMap(map));
    }

    // A set-up written before "Incremento:" was a choice kept whether the
    // starting press gave the increment; it reads as the matching choice.
    void incrementStartOfTheLastRelease_data()
    {
        QTest::addColumn<QVariant>("firstPress"); // "incrementoPrimera"; none: missing
        QTest::addColumn<int>("expected");        // IncrementStart, -1: refused
        QTest::newRow("1: also at the first press") << QVariant(1) << int(IncrementStart::AlsoFirstPress);
        QTest::newRow("0: after each move") << QVariant(0) << int(IncrementStart::AfterEachMove);
        QTest::newRow("\"1\" as a file holds it") << QVariant(u"1"_s) << int(IncrementStart::AlsoFirstPress);
        QTest::newRow("missing: as the clock always gave it") << QVariant() << int(IncrementStart::AlsoFirstPress);
        QTest::newRow("2: refused") << QVariant(2) << -1;
    }
    void incrementStartOfTheLastRelease()
    {
        QFETCH(QVariant, firstPress);
        QFETCH(int, expected);
        KeptSetUp kept = stagesSetUp();
        kept.setup.control.incrementStart = IncrementStart::BeforeEachMove;
        QVariantMap map = keptSetUpToMap(kept);
        QCOMPARE(map.value(u"incrementoInicio"_s).toInt(), 0);
        map.remove(u"incrementoInicio"_s);
        if (firstPress.isValid())
            map.insert(u"incrementoPrimera"_s, firstPress);
        const std::optional<KeptSetUp> read = keptSetUpFromMap(map);
        QCOMPARE(read.has_value(), expected >= 0);
        if (read) {
            QCOMPARE(int(read->setup.control.incrementStart), expected);
            // Nothing else changes.
            kept.setup.control.incrementStart = IncrementStart(expected);
            QCOMPARE(describe(*read), describe(kept));
        }
    }

    void choicesReadBack_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("before each move") << int(IncrementStart::BeforeEachMove);
        QTest::newRow("after each move") << int(IncrementStart::AfterEachMove);
        QTest::newRow("also at the first press") << int(IncrementStart::AlsoFirstPress);
    }
    void choicesReadBack()
    {
        QFETCH(int, choice);
        KeptSetUp kept = byoYomiSetUp();
        kept.setup.control.incrementStart = IncrementStart(choice);
        const QVariantMap map = keptSetUpToMap(kept);
        QCOMPARE(map.value(u"incrementoInicio"_s).toInt(), choice);
        QVERIFY(!map.contains(u"incrementoPrimera"_s));
        const std::optional<KeptSetUp> read = keptSetUpFromMap(map);
        QVERIFY(read);
        QCOMPARE(describe(*read), describe(kept));
    }

    // --- the files of the last release ------------------------------------

    void lastSetUpOfTheLastRelease_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<KeptSetUp>("kept");
        QTest::newRow("two stages, keys") << u"stages.conf"_s << stagesSetUp();
        QTest::newRow("byo-yomi") << u"byoyomi.conf"_s << byoYomiSetUp();
    }
    void lastSetUpOfTheLastRelease()
    {
        QFETCH(QString, file);
        QFETCH(KeptSetUp, kept);
        QTemporaryDir dir;
        const std::unique_ptr<QSettings> settings(sample(dir, file));
        const std::optional<KeptSetUp> read = readLastSetUp(*settings);
        QVERIFY(read);
        QCOMPARE(describe(*read), describe(kept));
        QVERIFY(*read == kept);
    }

    // The own controls: the set-up applied saved as "Torneo del club", then
    // each ready-made control saved as an own one, the last with a warning.
    void ownControlsOfTheLastRelease()
    {
        QTemporaryDir dir;
        const std::unique_ptr<QSettings> settings(sample(dir, u"stages.conf"_s));
        const SavedPresets saved = SavedPresets::read(*settings);
        QCOMPARE(saved.unreadable, 0);
        const std::vector<Preset> &readyMade = Preset::readyMade();
        // Every ready-made control of that release (those added since are
        // not in the file).
        const std::size_t thenReadyMade = saved.presets.size() - 1;
        QVERIFY(thenReadyMade <= readyMade.size());
        KeptSetUp first;
        first.setup = saved.presets[0].setup;
        KeptSetUp expected;
        expected.setup = stagesSetUp().setup;
        QCOMPARE(saved.presets[0].name, u"Torneo del club"_s);
        QCOMPARE(describe(first), describe(expected));
        for (std::size_t i = 0; i < thenReadyMade; ++i) {
            const Preset &own = saved.presets[i + 1];
            QCOMPARE(own.name, u"Propio "_s + readyMade[i].name);
            KeptSetUp read, made;
            read.setup = own.setup;
            made.setup = readyMade[i].setup;
            if (i + 1 == thenReadyMade)
                made.setup.warning = {30, kAutomaticWarning, true};
            // That release's ready-made controls gave no increment at the
            // starting press: their copies read as "after each move".
            if (made.setup.control.incrementStart == IncrementStart::BeforeEachMove)
                made.setup.control.incrementStart = IncrementStart::AfterEachMove;
            QCOMPARE(describe(read), describe(made));
        }
    }

    void journalsOfTheLastRelease_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<KeptSetUp>("kept");
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("moves");
        QTest::newRow("two stages, Ana's clock running") << u"stages.json"_s << stagesSetUp() << 1 << 2;
        QTest::newRow("byo-yomi, paused") << u"byoyomi.json"_s << byoYomiSetUp() << 0 << 0;
    }
    void journalsOfTheLastRelease()
    {
        QFETCH(QString, file);
        QFETCH(KeptSetUp, kept);
        QFETCH(int, running);
        QFETCH(int, moves);
        const JournalRead read = readJournal(sampleBytes(file));
        QVERIFY2(read.entry, qPrintable(read.reason));
        const JournalEntry &e = *read.entry;
        QCOMPARE(describe(e.setUp), describe(kept));
        QCOMPARE(e.names, kept.names);
        QCOMPARE(e.running, running);
        QCOMPARE(e.state.game.moves[0] + e.state.game.moves[1], moves);
        KeptSetUp inForce;
        inForce.setup = setupOf(e.state);
        KeptSetUp applied;
        applied.setup = kept.setup;
        QCOMPARE(describe(inForce), describe(applied));

        // Written again, in this release's form, it reads the same.
        const JournalRead again = readJournal(journalBytes(e));
        QVERIFY2(again.entry, qPrintable(again.reason));
        QCOMPARE(describe(again.entry->setUp), describe(kept));
    }
};

QTEST_GUILESS_MAIN(TestSetupCodec)
#include "tst_setupcodec.moc"
