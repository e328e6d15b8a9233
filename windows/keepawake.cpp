// SPDX-License-Identifier: GPL-3.0-or-later
#include "keepawake.h"

#include "game.h"
#include "options.h"
#include "screensaverguard.h"

#include <QAction>

// Works out one condition, option checked and game running, afresh at construction and at each
// change of either, and hands the result to the guard.
KeepAwake::KeepAwake(const Game &game, QAction *option, ScreenSaverGuard *guard, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_option(option)
    , m_guard(guard)
{
    m_guard->setParent(this);
    rememberOption(option, QStringLiteral("pantallaEncendida"), true);
    connect(&game, &Game::runStateChanged, this, &KeepAwake::follow);
    connect(option, &QAction::toggled, this, &KeepAwake::follow);
    // Neither signal reports a state that already holds.
    follow();
}

void KeepAwake::follow()
{
    m_guard->setHeld(m_option->isChecked() && m_game.runState() == Game::RunState::Running);
}
