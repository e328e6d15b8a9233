// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyrouter.h"

#include "game.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Watches the application's events and turns players' key presses outside the main window into
// Game::typeKey calls. takesText tells whether the receiving widget would use the character
// itself. eventFilter goes through its refusals in turn, each leaving the event to its normal
// course.
bool takesText(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget))
        return true;
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return !edit->isReadOnly();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return !edit->isReadOnly();
    return false;
}

} // namespace

KeyRouter::KeyRouter(Game &game, QWidget *mainWindow, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_mainWindow(mainWindow)
{
    qApp->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    // An application filter also sees events sent to objects that are not widgets, such as the
    // native window's; this test makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() == m_mainWindow || takesText(widget) || QApplication::activeModalWidget())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    // Arrow keys carry no text and Enter a control character, so neither is routed.
    if (text.size() != 1 || !text.at(0).isPrint() || m_game.inputMode() == InputMode::Mouse)
        return false;
    const char16_t c = text.at(0).unicode();
    if (!m_game.isPlayersKey(1, c) && !m_game.isPlayersKey(2, c))
        return false;
    m_game.typeKey(c);
    // Consumed, so that the focused widget does not act on it too.
    return true;
}
