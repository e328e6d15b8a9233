// SPDX-License-Identifier: GPL-3.0-or-later
#include "setupfields.h"

#include "Conf.h"
#include "externalbuttonswindow.h"
#include "game.h"
#include "teclado.h"

// Collects the set-up spread over the configuration, key and port windows into one KeptSetUp, and
// puts one back into them. shown() reads and show() writes, while apply() goes through the
// configuration's own OK handler; the configuration's setUpApplied is passed on as applied().
SetUpFields::SetUpFields(Game &game, Tconfigurar &configuration, TTeclas &keys, ExternalButtonsWindow &port)
    : m_game(game)
    , m_configuration(configuration)
    , m_keys(keys)
    , m_port(port)
{
    connect(&configuration, &Tconfigurar::setUpApplied, this, &SetUpFields::applied);
}

KeptSetUp SetUpFields::shown() const
{
    const Tconfigurar::ShownSetUp fields = m_configuration.shownSetUp();
    // Starts from the set-up in force, which stands when the fields yield none. Input, keys and
    // port are read from the windows either way.
    KeptSetUp kept = keptSetUpInForce(m_game.state(), fields.names);
    if (fields.setup)
        kept.setup = *fields.setup;
    kept.input = fields.input;
    kept.key1 = m_keys.ui.tecla1->text();
    kept.key2 = m_keys.ui.tecla2->text();
    kept.port = m_port.ui.puerto->text();
    return kept;
}

void SetUpFields::show(const KeptSetUp &kept, bool asPreset)
{
    // The keys first: a key choice then opens the key window showing them.
    const std::pair<QLineEdit *, QString> keys[] = {{m_keys.ui.tecla1, kept.key1}, {m_keys.ui.tecla2, kept.key2}};
    for (int n = 1; n <= 2; ++n) {
        const auto &[field, key] = keys[n - 1];
        field->setText(key);
        // setText does not pass through the key window's event filter, so the game is told here.
        // An empty key leaves the game's unchanged.
        if (asPreset && !key.isEmpty())
            m_game.setKey(n, key.at(0).unicode());
    }
    m_port.ui.puerto->setText(kept.port);
    m_configuration.showKeptSetUp(kept, asPreset);
}

void SetUpFields::apply()
{
    m_configuration.aplicarClick();
}
