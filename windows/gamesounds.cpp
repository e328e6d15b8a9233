// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesounds.h"

#include "game.h"
#include "options.h"
#include "sound.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {
// Builds the sounds menu from one table and ties each item to a switch in the sound module. For
// each row the constructor adds an item, lets rememberOption handle its kept state, passes that
// state to setSoundEnabled, and does so again at each toggle. Of the events in the table, only
// Press is played from here, on Game::moved.
struct SoundChoice
{
    SoundEvent event;
    const char *caption;
    const char *key; // in the settings file, and the item's object name
    bool byDefault;
};

const SoundChoice kChoices[] = {
    {SoundEvent::FlagFall, QT_TRANSLATE_NOOP("GameSounds", "Caída de la bandera"), "sonidoBandera", true},
    {SoundEvent::LowTime, QT_TRANSLATE_NOOP("GameSounds", "Aviso de poco tiempo"), "sonidoPocoTiempo", true},
    {SoundEvent::Countdown, QT_TRANSLATE_NOOP("GameSounds", "Últimos segundos"), "sonidoUltimosSegundos", true},
    {SoundEvent::PeriodUsedUp, QT_TRANSLATE_NOOP("GameSounds", "Periodo agotado"), "sonidoPeriodoAgotado", true},
    {SoundEvent::Press, QT_TRANSLATE_NOOP("GameSounds", "Clic en cada pulsación"), "sonidoPulsacion", false},
};
} // namespace

GameSounds::GameSounds(const Game &game, QMenu *menu, QObject *parent)
    : QObject(parent)
{
    for (const SoundChoice &choice : kChoices) {
        QAction *item = menu->addAction(QCoreApplication::translate("GameSounds", choice.caption));
        item->setObjectName(QLatin1String(choice.key));
        rememberOption(item, QLatin1String(choice.key), choice.byDefault);
        const SoundEvent event = choice.event;
        // Passed on by hand, because toggled is connected only on the next line and would not
        // report the state the item already has.
        setSoundEnabled(event, item->isChecked());
        connect(item, &QAction::toggled, this, [event](bool on) { setSoundEnabled(event, on); });
    }
    connect(&game, &Game::moved, this, [] { playSound(SoundEvent::Press); });
}
