// SPDX-License-Identifier: GPL-3.0-or-later
// The about window. While it is open the main window takes no input.
#pragma once

#include "ui_plata.h"

#include <QDialog>

class Forms;

class Tlaplata : public QDialog
{
    Q_OBJECT

public:
    explicit Tlaplata(Forms &forms);

    Ui::Tlaplata ui;

    void BitBtn1Click();
    void Button1Click();

    // Closing the window (Escape, the window manager) is the same as OK.
    void reject() override;

private:
    Forms &m_forms;
};
