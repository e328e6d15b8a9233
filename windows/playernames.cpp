// SPDX-License-Identifier: GPL-3.0-or-later
#include "playernames.h"

#include "Index.h"

#include <QCoreApplication>

// Reads the two name labels in player order and trims each; one left empty gets a numbered name,
// so index 1 gives "Jugador 2".
PlayerNames shownPlayerNames(const TIndex &window)
{
    const QLabel *const labels[] = {window.ui.nombre1, window.ui.nombre2};
    PlayerNames names;
    for (int n = 0; n < 2; ++n) {
        names[std::size_t(n)] = labels[n]->text().trimmed();
        if (names[std::size_t(n)].isEmpty())
            names[std::size_t(n)] = QCoreApplication::translate("PlayerNames", "Jugador %1").arg(n + 1);
    }
    return names;
}
