// SPDX-License-Identifier: GPL-3.0-or-later
#include "lastsetup.h"

#include "game.h"
#include "messagebox.h"
#include "options.h"
#include "savedpresets.h"
#include "setupfields.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

// Keeps the last applied set-up in the settings file of the saved presets and brings it back.
// SetUpFields::applied leads to remember, which writes what the fields show. Both ways back read
// the file and fill the fields: the menu item then emits configurationWanted and leaves applying
// to the user, while applyAtStart applies at once.
LastSetUp::LastSetUp(Game &game, SetUpFields &fields, QMenu *menu)
    : QObject(menu)
    , m_game(game)
    , m_fields(fields)
{
    m_item = menu->addAction(tr("Última configuración"));
    m_item->setObjectName(QStringLiteral("ultimaConfiguracion"));
    connect(m_item, &QAction::triggered, this, &LastSetUp::lastSetUpChosen);
    connect(&fields, &SetUpFields::applied, this, &LastSetUp::remember);
    m_atStart = menu->addAction(tr("Empezar con la última configuración"));
    m_atStart->setObjectName(QStringLiteral("empezarConUltimaConfiguracion"));
    rememberOption(m_atStart, QStringLiteral("empezarConUltimaConfiguracion"), false);
}

void LastSetUp::remember()
{
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    writeLastSetUp(settings, m_fields.shown());
    if (settings.status() != QSettings::NoError)
        ShowErrorMessage(tr("No se pudo guardar la última configuración en %1.").arg(SavedPresets::file()));
}

// Pauses the game like "Configuración" and opens the configuration filled
// with the last set-up; with none kept yet it says so.
void LastSetUp::lastSetUpChosen()
{
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    const std::optional<KeptSetUp> kept = readLastSetUp(settings);
    if (!kept) {
        ShowMessage(tr("Todavía no se ha aplicado ninguna configuración."));
        return;
    }
    // Only after the check above, so that a running game goes on when there is nothing to fill in.
    m_game.stopClocks();
    m_fields.show(*kept, true);
    // Emitted last, so that the fields are already filled when the configuration opens.
    Q_EMIT configurationWanted();
}

void LastSetUp::applyAtStart()
{
    // An interrupted game must be taken up before this is called; its run state then keeps the
    // set-up from replacing it.
    if (!m_atStart->isChecked() || m_game.runState() != Game::RunState::NotStarted)
        return;
    QSettings settings(SavedPresets::file(), QSettings::IniFormat);
    const std::optional<KeptSetUp> kept = readLastSetUp(settings);
    // Nothing kept is normal at start-up, so no message appears here.
    if (!kept)
        return;
    m_fields.show(*kept, true);
    m_fields.apply();
}
