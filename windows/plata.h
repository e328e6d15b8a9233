// SPDX-License-Identifier: GPL-3.0-or-later
// The about window. While it is open the main window takes no input.
#pragma once

#include "ui_plata.h"

#include <QDialog>


class Tlaplata : public QDialog
{
    Q_OBJECT

public:
    Tlaplata();

    Ui::Tlaplata ui;

    void BitBtn1Click();
    void Button1Click();

    // Closing the window (Escape, the window manager) is the same as OK.
    void reject() override;

Q_SIGNALS:
    // OK closed the window: the main window takes input again.
    void closed();
};
