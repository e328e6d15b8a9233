// SPDX-License-Identifier: GPL-3.0-or-later
#include "teclado.h"

#include "game.h"
#include "gameface.h"
#include "messagebox.h"

#include <QKeyEvent>
#include <QStyle>

TTeclas::TTeclas(Game &game)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_game(game)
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
}

void TTeclas::showNames(const QString &name1, const QString &name2)
{
    m_names[0] = name1;
    m_names[1] = name2;
    showPlayers();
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
    const int other = 3 - n;
    if (m_game.isPlayersKey(other, key.unicode())) {
        const QString names[] = {ui.Label1->text(), ui.Label2->text()};
        ShowMessage(tr("La tecla %1 ya es la de %2. Elija otra tecla para %3.")
                        .arg(GameFace::keyCaption(key.unicode()), names[other - 1], names[n - 1]));
        return;
    }
    (n == 1 ? ui.tecla1 : ui.tecla2)->setText(key);
    m_game.setKey(n, key.unicode());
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
    QLabel *labels[] = {ui.Label1, ui.Label2};
    QLabel *keys[] = {ui.nombreTecla1, ui.nombreTecla2};
    for (int i = 0; i < 2; ++i) {
        const QString name = Game::shownName(m_names[i], i + 1);
        QFont font = labels[i]->font();
        font.setPointSize(9);
        while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(name) > labels[i]->width())
            font.setPointSize(font.pointSize() - 1);
        labels[i]->setFont(font);
        labels[i]->setText(name);
        labels[i]->setToolTip(name);
        keys[i]->setText(m_game.key(i + 1) != 0 ? GameFace::keyCaption(m_game.key(i + 1)) : QString());
    }
}

void TTeclas::BitBtn1Click()
{
    hide();
    m_game.setInputMode(InputMode::Keys);
}

void TTeclas::reject()
{
    BitBtn1Click();
}
