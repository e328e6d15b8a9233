// SPDX-License-Identifier: GPL-3.0-or-later
#include "plata.h"

#include "messagebox.h"

#include <QStyle>

// Sets up a parentless top-level dialog at a fixed position. OK and reject() both go through
// BitBtn1Click, which hides the window before it emits closed(), while Button1 shows the tooltip
// text of Label3.
Tlaplata::Tlaplata()
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    ui.setupUi(this);
    move(127, 102);
    ui.BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(ui.BitBtn1, &QPushButton::clicked, this, &Tlaplata::BitBtn1Click);
    connect(ui.Button1, &QPushButton::clicked, this, &Tlaplata::Button1Click);
}

void Tlaplata::BitBtn1Click()
{
    hide();
    Q_EMIT closed();
}

void Tlaplata::Button1Click()
{
    ShowMessage(ui.Label3->toolTip());
}

void Tlaplata::reject()
{
    BitBtn1Click();
}
