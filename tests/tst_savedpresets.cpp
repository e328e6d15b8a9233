// SPDX-License-Identifier: GPL-3.0-or-later
// The stored form of a time control: what is saved is read back the same,
// and a hand-edited or broken store gives only what can be read.
#include "savedpresets.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The timing method: " stage modes 0:0 2:5 0:0 overtime 1 5x30 0/0 cap 0"
// with each stage's mode and seconds, then the overtime with its periods
// and seconds and its Canadian moves and minutes, then the cap.
QString describe(const TimingMethod &m)
{
    // The text opens with a blank because it is joined straight onto the preset's own description.
    // The mode goes in as its number, so a stage with Bronstein and 5 seconds reads " 2:5".
    QString text = u" stage modes"_s;
    for (const StageTiming &t : m.stageTiming)
        text += u" %1:%2"_s.arg(int(t.mode)).arg(t.seconds);
    return text + u" overtime %1 %2x%3 %4/%5 cap %6"_s.arg(int(m.overtime)).arg(m.periods).arg(m.periodSeconds)
                      .arg(m.canadianMoves).arg(m.canadianMinutes).arg(m.capMinutes);
}

// The test's own description of a preset, field by field.
QString describe(const Preset &p)
{
    // Neither the warning nor the flag-fall choice appears in this text, so equal descriptions do
    // not yet mean equal setups. An increment that is switched off is written as 0 whatever number
    // is stored. The stage fields come out as moves/minutes pairs, stage 1 moves with stage 2
    // minutes and then stage 2 moves with stage 3 minutes: "40/30 20/15".
    const Setup &s = p.setup;
    return u"%1 %2:%3 %4:%5 inc %6 mode %7 stages %8 %9/%10 %11/%12"_s.arg(p.name)
        .arg(s.time1.minutos).arg(s.time1.segundos).arg(s.time2.minutos).arg(s.time2.segundos)
        .arg(s.incrementOn ? s.increment : 0).arg(int(s.control.delayMode)).arg(s.control.stageCount)
        .arg(s.control.stage1Moves).arg(s.control.stage2Minutes).arg(s.control.stage2Moves).arg(s.control.stage3Minutes)
        + describe(s.method);
}

// A one-stage control that is readable as it stands, so a row that changes one key fails for that
// key alone. It holds no "metodo", stage mode or "topeMinutos", which shows that a map without
// them is still accepted.
QVariantMap goodMap()
{
    return {{u"nombre"_s, u"Mi control"_s}, {u"minutos1"_s, 5},  {u"segundos1"_s, 30}, {u"minutos2"_s, 4},
            {u"segundos2"_s, 0},            {u"incremento"_s, 2}, {u"modo"_s, 1},       {u"etapas"_s, 1},
            {u"jugadasEtapa1"_s, 0},        {u"minutosEtapa2"_s, 0}, {u"jugadasEtapa2"_s, 0}, {u"minutosEtapa3"_s, 0}};
}

} // namespace

// Qt Test runs initTestCase once, then each test slot once per row of its "_data" slot, with
// cleanup after each row. The rows share one path in the temporary folder, so they depend on
// cleanup to start without a store.
class TestSavedPresets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString file() const { return m_dir.filePath(u"tavorin.conf"_s); }
    void writeFile(const QByteArray &text)
    {
        QFile f(file());
        // QVERIFY leaves only this helper when it fails: the calling test is marked as failed but
        // runs on.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes reach the disk when f is destroyed on return, before the caller opens the same
        // path with QSettings.
        f.write(text);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode and the application name both decide what QStandardPaths answers, so they are
        // set before any test asks for the configuration folder.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(u"tavorin"_s);
        QVERIFY(m_dir.isValid());
    }
    // By now the test's own QSettings objects are gone, so none can write the file again after it
    // is removed. A missing file is no error here.
    void cleanup() { QFile::remove(file()); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("index"); // into the list below
        std::vector<Preset> list = Preset::readyMade();
        for (std::size_t i = 0; i < list.size(); ++i)
            QTest::newRow(qPrintable(list[i].name)) << int(i);
        // -1 stands for the preset built by hand in roundTrip(), which fills fields at the ends of
        // their ranges.
        QTest::newRow("three stages, seconds, delay") << -1;
    }
    void roundTrip()
    {
        QFETCH(int, index);
        Preset p;
        if (index >= 0) {
            // The list is made anew here, so the index holds only while readyMade() gives the same
            // order on each call.
            p = Preset::readyMade()[std::size_t(index)];
        } else {
            p.name = u"Mío: 1:30 + 40 jugadas"_s;
            p.setup.time1 = {1, 30};
            // 59 seconds and an increment of 49 are the largest values taken: badValues expects 60
            // and 50 to be refused.
            p.setup.time2 = {0, 59};
            p.setup.increment = 49;
            p.setup.incrementOn = true;
            p.setup.control = {DelayMode::SimpleDelay, 3, 40, 20, 60, 15};
            p.setup.warning = {0, 45, true};
            // Three different modes with different seconds, so that stages stored in the wrong
            // order or under one another's keys would show.
            p.setup.method.stageTiming = {StageTiming{DelayMode::None, 0}, StageTiming{DelayMode::Bronstein, 5},
                                    StageTiming{DelayMode::Fischer, 30}};
        }
        const std::optional<Preset> back = presetFromMap(presetToMap(p));
        QVERIFY(back);
        // The descriptions are compared first because QCOMPARE prints both texts when they differ,
        // while the QVERIFY on the whole setup says only that it failed.
        QCOMPARE(describe(*back), describe(p));
        QVERIFY(back->setup == p.setup); // the warning and the flag-fall choice too

        // and through the store
        {
            // The inner block destroys the writing QSettings, which flushes it to the file before
            // a second object reads it.
            QSettings settings(file(), QSettings::IniFormat);
            // The same preset twice: duplicates must be kept, and comparing entry 1 afterwards
            // shows that entries past the first are read back in full.
            SavedPresets::write(settings, {p, p});
        }
        QSettings settings(file(), QSettings::IniFormat);
        const SavedPresets saved = SavedPresets::read(settings);
        QCOMPARE(saved.unreadable, 0);
        QCOMPARE(int(saved.presets.size()), 2);
        QCOMPARE(describe(saved.presets[1]), describe(p));
        QVERIFY(saved.presets[1].setup == p.setup);
    }

    // A map with one value changed (or removed, when the value is invalid).
    void badValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("readable");
        // "modo" is already 1 in goodMap(), so this row checks the unchanged map.
        QTest::newRow("as saved") << u"modo"_s << QVariant(1) << true;
        // An INI file gives its values back as text, so numbers in text form have to be accepted,
        // here even with blanks around them.
        QTest::newRow("a number typed as text") << u"minutos1"_s << QVariant(u" 7 "_s) << true;
        QTest::newRow("unknown method") << u"metodo"_s << QVariant(5) << false;
        QTest::newRow("byo-yomi without its periods") << u"metodo"_s << QVariant(int(Overtime::ByoYomi)) << false;
        QTest::newRow("hourglass") << u"metodo"_s << QVariant(int(Overtime::Hourglass)) << true;
        // One past CappedFischer, taken as the highest stage mode. A mode added after it would
        // make this value a known one and this row would have to change.
        QTest::newRow("an unknown stage mode") << u"modoEtapa1"_s << QVariant(int(DelayMode::CappedFischer) + 1) << false;
        // No stage in goodMap() uses CappedFischer, so the bad cap is ignored. cap() sets that
        // mode and there the same kind of value is refused.
        QTest::newRow("a cap without Fischer with a cap is not read") << u"topeMinutos"_s << QVariant(u"x"_s) << true;
        QTest::newRow("no name") << u"nombre"_s << QVariant(u"  "_s) << false;
        QTest::newRow("minutes missing") << u"minutos2"_s << QVariant() << false;
        QTest::newRow("minutes not a number") << u"minutos1"_s << QVariant(u"cinco"_s) << false;
        QTest::newRow("minutes not whole") << u"minutos1"_s << QVariant(u"5.5"_s) << false;
        QTest::newRow("minutes over 255") << u"minutos1"_s << QVariant(256) << false;
        QTest::newRow("seconds 60") << u"segundos1"_s << QVariant(60) << false;
        QTest::newRow("negative seconds") << u"segundos2"_s << QVariant(-1) << false;
        QTest::newRow("increment 50") << u"incremento"_s << QVariant(50) << false;
        QTest::newRow("unknown mode") << u"modo"_s << QVariant(3) << false;
        QTest::newRow("no stages") << u"etapas"_s << QVariant(0) << false;
        QTest::newRow("four stages") << u"etapas"_s << QVariant(4) << false;
        // With one stage the moves of stage 1 are not looked at. In badStages, with two stages, a
        // 0 under the same key makes the map unreadable.
        QTest::newRow("stage field unused without stages") << u"jugadasEtapa1"_s << QVariant(u"basura"_s) << true;
    }
    void badValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, readable);
        QVariantMap map = goodMap();
        if (value.isValid())
            map[key] = value;
        else
            map.remove(key);
        QCOMPARE(presetFromMap(map).has_value(), readable);
    }

    // Fischer with a cap keeps its cap under "topeMinutos", 1 to 255.
    void cap_data()
    {
        QTest::addColumn<QVariant>("cap"); // invalid: not there
        QTest::addColumn<int>("read");     // -1: refused
        QTest::newRow("10 min") << QVariant(10) << 10;
        QTest::newRow("255 min") << QVariant(255) << 255;
        QTest::newRow("missing") << QVariant() << -1;
        QTest::newRow("0 min") << QVariant(0) << -1;
        QTest::newRow("256 min") << QVariant(256) << -1;
        QTest::newRow("not a number") << QVariant(u"diez"_s) << -1;
    }
    void cap()
    {
        QFETCH(QVariant, cap);
        QFETCH(int, read);
        QVariantMap map = goodMap();
        // This mode in one stage is enough to make the cap required; without it the "missing" row
        // would be readable.
        map[u"modoEtapa1"_s] = int(DelayMode::CappedFischer);
        map[u"segundosEtapa1"_s] = 15;
        if (cap.isValid())
            map[u"topeMinutos"_s] = cap;
        const std::optional<Preset> p = presetFromMap(map);
        QCOMPARE(p.has_value(), read >= 0);
        // A refused row ends here. Past this point read is the cap itself, since the comparison
        // above has tied a preset to read >= 0.
        if (p) {
            QCOMPARE(p->setup.method.stageTiming[0].mode, DelayMode::CappedFischer);
            QCOMPARE(p->setup.method.capMinutes, read);
            QCOMPARE(presetToMap(*p).value(u"topeMinutos"_s).toInt(), read);
        }
    }

    void badStages_data()
    {
        QTest::addColumn<int>("stages");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("readable");
        QTest::newRow("two stages as saved") << 2 << u"jugadasEtapa2"_s << QVariant(u"x"_s) << true; // unused
        QTest::newRow("two stages, 0 moves") << 2 << u"jugadasEtapa1"_s << QVariant(0) << false;
        QTest::newRow("two stages, minutes missing") << 2 << u"minutosEtapa2"_s << QVariant() << false;
        QTest::newRow("three stages, stage 2 moves 256") << 3 << u"jugadasEtapa2"_s << QVariant(256) << false;
        QTest::newRow("three stages, stage 3 minutes missing") << 3 << u"minutosEtapa3"_s << QVariant() << false;
        QTest::newRow("three stages as saved") << 3 << u"modo"_s << QVariant(0) << true;
    }
    void badStages()
    {
        QFETCH(int, stages);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, readable);
        // Fields for three stages are filled in whatever the count, so the two-stage rows also
        // carry values for a stage they do not have.
        QVariantMap map = goodMap();
        map[u"etapas"_s] = stages;
        map[u"jugadasEtapa1"_s] = 40;
        map[u"minutosEtapa2"_s] = 30;
        map[u"jugadasEtapa2"_s] = 20;
        map[u"minutosEtapa3"_s] = 15;
        if (value.isValid())
            map[key] = value;
        else
            map.remove(key);
        QCOMPARE(presetFromMap(map).has_value(), readable);
    }

    // A file edited by hand: what can be read is read, the rest counted.
    void handEditedFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("unreadable");
        // The doubled backslash puts a single one in the file, as in 1\nombre, which is how
        // QSettings stores the fields of array entry 1. The stage moves and minutes are left out:
        // one stage does not need them.
        const QByteArray good = "1\\nombre=Uno\n1\\minutos1=3\n1\\segundos1=0\n1\\minutos2=3\n1\\segundos2=0\n"
                                "1\\incremento=2\n1\\modo=0\n1\\etapas=1\n";
        QTest::newRow("one good") << QByteArray("[controles]\n" + good + "size=1\n") << QStringList{u"Uno"_s} << 0;
        // The second entry has a word for its minutes and lacks its other fields, yet it counts
        // once, as one unreadable entry, and the first is kept.
        QTest::newRow("a bad one after it")
            << QByteArray("[controles]\n" + good + "2\\nombre=Dos\n2\\minutos1=mucho\nsize=2\n")
            << QStringList{u"Uno"_s} << 1;
        // A size beyond the entries present is no entry, and is not walked
        // through one by one.
        QTest::newRow("size larger than the entries")
            << QByteArray("[controles]\n" + good + "size=3\n") << QStringList{u"Uno"_s} << 0;
        QTest::newRow("size of millions")
            << QByteArray("[controles]\n" + good + "size=5000000\n") << QStringList{u"Uno"_s} << 0;
        QTest::newRow("an entry beyond the size")
            << QByteArray("[controles]\n" + good + "2\\nombre=Dos\n2\\minutos1=3\nsize=1\n") << QStringList{u"Uno"_s} << 0;
        // A size that is no number counts as no entries: even the good one is not read, and
        // nothing is reported unreadable.
        QTest::newRow("size not a number") << QByteArray("[controles]\n" + good + "size=muchos\n") << QStringList{} << 0;
        QTest::newRow("empty file") << QByteArray() << QStringList{} << 0;
        QTest::newRow("a section never closed") << QByteArray("[controles\n" + good + "size=1\n") << QStringList{} << 1;
        QTest::newRow("not a settings file") << QByteArray("\x01\x02[[[\n=\n\\\\\\\n") << QStringList{} << 0;
    }
    void handEditedFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, names);
        QFETCH(int, unreadable);
        writeFile(text);
        QSettings settings(file(), QSettings::IniFormat);
        const SavedPresets saved = SavedPresets::read(settings);
        QStringList read;
        for (const Preset &p : saved.presets)
            read << p.name;
        QCOMPARE(read, names);
        // Whether QSettings reports an error for broken text is its own decision, so the row's
        // count applies only when it accepted the file.
        if (settings.status() == QSettings::NoError)
            QCOMPARE(saved.unreadable, unreadable);
        else
            QCOMPARE(saved.unreadable, 1); // the whole file could not be read
        // The unclosed section must really be reported as an error, or the branch for a whole
        // unreadable file might never be tried. For the other rows the first half is true and the
        // status does not matter.
        QVERIFY(QTest::currentDataTag() != QByteArray("a section never closed") || settings.status() != QSettings::NoError);
    }

    void readingWritesNothing()
    {
        {
            // The file is looked for only after this block, because a QSettings with pending
            // changes would write them when destroyed.
            QSettings settings(file(), QSettings::IniFormat);
            const SavedPresets saved = SavedPresets::read(settings);
            QVERIFY(saved.presets.empty());
            QCOMPARE(saved.unreadable, 0);
        }
        QVERIFY(!QFile::exists(file()));
    }

    void fileInTheConfigurationFolder()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QCOMPARE(SavedPresets::file(), folder + u"/tavorin.conf"_s);
        QVERIFY(folder.contains(u"qttest"_s)); // test mode: never a player's own folder
    }

    void presetInForce_data()
    {
        QTest::addColumn<bool>("incrementOn");
        QTest::addColumn<int>("stages");
        QTest::addColumn<int>("overtime");
        QTest::addColumn<QString>("expected");
        // The timing method of a state left at its defaults, shared by the rows without overtime.
        const QString none = u" stage modes 0:0 0:0 0:0 overtime 0 0x0 0/0 cap 0"_s;
        QTest::newRow("increment on, no stages") << true << 1 << 0 << u"Hoy 5:0 4:30 inc 3 mode 2 stages 1 0/0 0/0"_s + none;
        QTest::newRow("increment off") << false << 1 << 0 << u"Hoy 5:0 4:30 inc 0 mode 2 stages 1 0/0 0/0"_s + none;
        // With two stages the stage fields are carried over as they are, even the 15 minutes of a
        // third stage. With one stage the same state gives 0/0 0/0.
        QTest::newRow("two stages") << true << 2 << 0 << u"Hoy 5:0 4:30 inc 3 mode 2 stages 2 40/30 20/15"_s + none;
        QTest::newRow("byo-yomi") << false << 1 << int(Overtime::ByoYomi)
                                  << u"Hoy 5:0 4:30 inc 0 mode 2 stages 1 0/0 0/0 stage modes 0:0 0:0 0:0 overtime 1 5x30 0/0 cap 0"_s;
    }
    void presetInForce()
    {
        QFETCH(bool, incrementOn);
        QFETCH(int, stages);
        QFETCH(QString, expected);
        QFETCH(int, overtime);
        ClockState state;
        state.method.overtime = Overtime(overtime);
        if (state.method.overtime == Overtime::ByoYomi) {
            state.method.periods = 5;
            state.method.periodSeconds = 30;
        }
        state.aplicado1 = {5, 0};
        state.aplicado2 = {4, 30};
        // Set in each row, also where the increment is off; there describe() shows 0.
        state.incremento = 3;
        state.conIncremento = incrementOn ? 1 : 0;
        // The order is mode, stage count, the moves of stages 1 and 2, then the minutes of stages
        // 2 and 3, so 40, 20, 30, 15 is described as "40/30 20/15".
        state.control = {DelayMode::Bronstein, stages, 40, 20, 30, 15};
        // The leading :: is needed because this slot has the same name and hides the free function
        // under test.
        QCOMPARE(describe(::presetInForce(state, u"Hoy"_s)), expected);
    }
};

// The moc include has to follow because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestSavedPresets)
#include "tst_savedpresets.moc"
