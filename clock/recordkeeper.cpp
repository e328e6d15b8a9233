// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordkeeper.h"

#include "controlsummary.h"
#include "game.h"
#include "recordmodel.h"

#include <QDateTime>

// Ties a game's record to a table model and to its exports. The game's two change signals run
// follow(), which hands names, layout and rows to the model, while the sheet, CSV and text are
// built from the game on each call. The game is held by reference and must outlive this object.
RecordKeeper::RecordKeeper(const Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_model(new RecordModel(this))
{
    connect(&game, &Game::recordChanged, this, &RecordKeeper::follow);
    connect(&game, &Game::namesChanged, this, &RecordKeeper::follow);
    // Fills the model at once, without waiting for the first signal.
    follow();
}

void RecordKeeper::follow()
{
    m_model->setNames(m_game.playerNames());
    m_model->setLayout(recordLayout(m_game.state()));
    m_model->setRecord(m_game.record());
}

RecordSheet RecordKeeper::sheet() const
{
    const ClockState &state = m_game.state();
    RecordSheet sheet;
    sheet.names = m_game.playerNames();
    // 0 means no start was noted, and the sheet's date stays unset.
    if (state.recordStartedMs != 0)
        sheet.started = QDateTime::fromMSecsSinceEpoch(state.recordStartedMs);
    sheet.control = controlSummary(state);
    sheet.layout = recordLayout(state);
    return sheet;
}

QList<QStringList> RecordKeeper::header() const
{
    return recordSheetHeader(m_game.record(), sheet());
}

QString RecordKeeper::csv(const QLocale &locale) const
{
    return recordCsv(m_game.record(), sheet(), locale);
}

QString RecordKeeper::text(const QLocale &locale) const
{
    return recordPlainText(m_game.record(), sheet(), locale);
}
