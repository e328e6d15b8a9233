// SPDX-License-Identifier: GPL-3.0-or-later
#include "teclado.h"

#include "Conf.h"
#include "botonexterno.h"
#include "forms.h"
#include "Index.h"
#include "messagebox.h"
#include "playerkeys.h"
#include "sidestatus.h"

#include <QKeyEvent>
#include <QStyle>

TTeclas::TTeclas(Forms &forms)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_forms(forms)
{
    ui.setupUi(this);
    move(194, 111);
    ui.BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // The fields show the assigned key and nothing else: they cannot be
    // edited, pasted into or composed into, only given a key.
    for (QLineEdit *field : {ui.tecla1, ui.tecla2}) {
        field->setReadOnly(true);
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        field->installEventFilter(this);
    }
    connect(ui.BitBtn1, &QPushButton::clicked, this, &TTeclas::BitBtn1Click);
    // The names follow the configuration's fields as they are typed.
    for (QLineEdit *name : {m_forms.configurar->ui.nombre1, m_forms.configurar->ui.nombre2})
        connect(name, &QLineEdit::textChanged, this, &TTeclas::showPlayers);
}

bool TTeclas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui.tecla1 && watched != ui.tecla2)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::InputMethod)
        return true;
    if (event->type() == QEvent::KeyPress) {
        // Only a key that types a visible character (or a blank) is assigned;
        // Enter, Escape, arrows and function keys keep their ordinary meaning.
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (text.size() == 1 && text.at(0).isPrint()) {
            if (watched == ui.tecla1)
                Edit1KeyPress(text.at(0));
            else
                tecla1KeyPress(text.at(0));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TTeclas::Edit1KeyPress(QChar key)
{
    assign(1, key);
}

void TTeclas::tecla1KeyPress(QChar key)
{
    assign(2, key);
}

// Keys are compared as the game compares them: 'a' and 'A' are one key.
void TTeclas::assign(int n, QChar key)
{
    Game *game = m_forms.Index->game();
    const int other = 3 - n;
    if (isPlayersKey(game->state(), other, key.unicode())) {
        const QString names[] = {ui.Label1->text(), ui.Label2->text()};
        ShowMessage(tr("La tecla %1 ya es la de %2. Elija otra tecla para %3.")
                        .arg(keyCaption(key.unicode()), names[other - 1], names[n - 1]));
        return;
    }
    (n == 1 ? ui.tecla1 : ui.tecla2)->setText(key);
    game->setKey(n, key.unicode());
    showPlayers();
}

void TTeclas::showEvent(QShowEvent *event)
{
    showPlayers();
    QDialog::showEvent(event);
}

// A long name is drawn smaller rather than cut, down to a readable size.
void TTeclas::showPlayers()
{
    const ClockState &state = m_forms.Index->game()->state();
    const QLineEdit *names[] = {m_forms.configurar->ui.nombre1, m_forms.configurar->ui.nombre2};
    QLabel *labels[] = {ui.Label1, ui.Label2};
    QLabel *keys[] = {ui.nombreTecla1, ui.nombreTecla2};
    const char16_t assigned[] = {state.teclaJugador1, state.teclaJugador2};
    for (int i = 0; i < 2; ++i) {
        const QString name = playerName(names[i]->text(), i + 1);
        QFont font = labels[i]->font();
        font.setPointSize(9);
        while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(name) > labels[i]->width())
            font.setPointSize(font.pointSize() - 1);
        labels[i]->setFont(font);
        labels[i]->setText(name);
        labels[i]->setToolTip(name);
        keys[i]->setText(assigned[i] != 0 ? keyCaption(assigned[i]) : QString());
    }
}

void TTeclas::BitBtn1Click()
{
    hide();
    m_forms.Index->game()->setInputMode(InputMode::Keys);
    if (m_forms.botonExterno)
        m_forms.botonExterno->release();
}

void TTeclas::reject()
{
    BitBtn1Click();
}
