// SPDX-License-Identifier: GPL-3.0-or-later
#include "teclado.h"

#include "botonexterno.h"
#include "forms.h"
#include "Index.h"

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
    ui.tecla1->setText(key);
    m_forms.Index->game()->setKey(1, key.unicode());
}

void TTeclas::tecla1KeyPress(QChar key)
{
    ui.tecla2->setText(key);
    m_forms.Index->game()->setKey(2, key.unicode());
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
