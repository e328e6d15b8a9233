// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up as the windows show it, whole: the configuration's fields and
// its input choice, the key window's keys and the port window's port. What
// "Última configuración" keeps and the game's journal writes is read here,
// and shown here again (setupcodec.h holds its stored form).
#pragma once

#include "setupcodec.h"

#include <QObject>

class ExternalButtonsWindow;
class Game;
class TTeclas;
class Tconfigurar;

class SetUpFields : public QObject
{
    Q_OBJECT

public:
    SetUpFields(Game &game, Tconfigurar &configuration, TTeclas &keys, ExternalButtonsWindow &port);

    // The set-up as the fields hold it; fields that do not check (nothing
    // applied them yet) give the set-up in force.
    KeptSetUp shown() const;
    // Shows kept in the configuration, key and port windows. With asPreset
    // it waits for OK as a preset does (the keys and the input choice act at
    // once, as a click on them does); otherwise the fields are only shown.
    void show(const KeptSetUp &kept, bool asPreset);
    // Sets a game up with the fields as shown, as the configuration's OK.
    void apply();

Q_SIGNALS:
    // The configuration's OK set a game up.
    void applied();

private:
    Game &m_game;
    Tconfigurar &m_configuration;
    TTeclas &m_keys;
    ExternalButtonsWindow &m_port;
};
