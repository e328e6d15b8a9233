// SPDX-License-Identifier: GPL-3.0-or-later
// The key assignment window: each player types the key that ends their move;
// OK switches the clock into keyboard mode.
#pragma once

#include "ui_teclado.h"

#include <QDialog>

class Forms;

class TTeclas : public QDialog
{
    Q_OBJECT

public:
    explicit TTeclas(Forms &forms);

    Ui::TTeclas ui;

    // A character typed into player 1's field and into player 2's field.
    void Edit1KeyPress(QChar key);
    void tecla1KeyPress(QChar key);
    void BitBtn1Click();

    // Closing the window (Escape, the window manager) is the same as OK.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Forms &m_forms;
};
