// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowtestfixture.h"
class T : public QObject { Q_OBJECT };
QTEST_MAIN(T)
#include "tst_recordwindow.moc"
