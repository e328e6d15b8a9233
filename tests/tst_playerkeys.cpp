// SPDX-License-Identifier: GPL-3.0-or-later
// A player's key answers whatever its case: Caps Lock or Shift held does
// not stop it.
#include "playerkeys.h"

#include <QTest>

// Each row gives the key assigned, the key typed and whether isPlayersKey must take them as one.
// Only case may differ: accents and shifted signs make another key.
class TestPlayerKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameKey_data()
    {
        QTest::addColumn<QChar>("assigned");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("as assigned") << QChar(u'a') << QChar(u'a') << true;
        QTest::newRow("Caps Lock on in play") << QChar(u'a') << QChar(u'A') << true;
        QTest::newRow("assigned with Caps Lock on") << QChar(u'A') << QChar(u'a') << true;
        QTest::newRow("Spanish letter, upper") << QChar(u'ñ') << QChar(u'Ñ') << true;
        QTest::newRow("n is not ñ") << QChar(u'n') << QChar(u'ñ') << false;
        QTest::newRow("accented, upper") << QChar(u'é') << QChar(u'É') << true;
        QTest::newRow("e is not é") << QChar(u'e') << QChar(u'é') << false;
        QTest::newRow("Polish Ł, lower") << QChar(u'Ł') << QChar(u'ł') << true;
        // U+0141 and U+0041 share the byte 41, so a comparison cut to eight bits would wrongly
        // match them.
        QTest::newRow("Ł is not A (same low byte)") << QChar(u'Ł') << QChar(u'A') << false;
        QTest::newRow("Greek sigma") << QChar(u'σ') << QChar(u'Σ') << true;
        QTest::newRow("a digit and its shifted sign") << QChar(u'1') << QChar(u'!') << false;
        QTest::newRow("blank") << QChar(u' ') << QChar(u' ') << true;
        QTest::newRow("another letter") << QChar(u'a') << QChar(u'L') << false;
        // Code 0 stands for no key here, so no letter may match it.
        QTest::newRow("no key assigned: 0 only") << QChar(u'\0') << QChar(u'\0') << true;
        QTest::newRow("no key assigned: not a letter") << QChar(u'\0') << QChar(u'a') << false;
    }
    void sameKey()
    {
        QFETCH(QChar, assigned);
        QFETCH(QChar, typed);
        QFETCH(bool, matches);
        // Every row runs once for each player, so both key fields are covered.
        for (int n : {1, 2}) {
            ClockState state;
            (n == 1 ? state.teclaJugador1 : state.teclaJugador2) = assigned.unicode();
            (n == 1 ? state.teclaJugador2 : state.teclaJugador1) = u'#';
            // The other player holds '#', which no row types, so the same key must be refused for
            // him; 3 - n turns 1 into 2 and 2 into 1.
            QCOMPARE(isPlayersKey(state, n, typed.unicode()), matches);
            QCOMPARE(isPlayersKey(state, 3 - n, typed.unicode()), typed == u'#');
        }
    }
};

QTEST_MAIN(TestPlayerKeys)
#include "tst_playerkeys.moc"
