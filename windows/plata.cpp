// SPDX-License-Identifier: GPL-3.0-or-later
#include "plata.h"

#include "forms.h"
#include "Index.h"
#include "messagebox.h"

#include <QStyle>

Tlaplata::Tlaplata(Forms &forms)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_forms(forms)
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
    m_forms.Index->setEnabled(true);
}

void Tlaplata::Button1Click()
{
    ShowMessage(ui.Label3->toolTip());
}

void Tlaplata::reject()
{
    BitBtn1Click();
}
