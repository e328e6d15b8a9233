// SPDX-License-Identifier: GPL-3.0-or-later
#include "adjustwindow.h"

#include "fieldrefusal.h"
#include "forms.h"
#include "progress.h"
#include "timingmethod.h"
#include "Index.h"
#include "messagebox.h"
#include "playernames.h"

#include <QStyle>

namespace {
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

Tajustar::Tajustar(Forms &forms)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_forms(forms)
{
    ui.setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    ui.aceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(ui.aceptar, &QPushButton::clicked, this, &Tajustar::aceptarClick);
    connect(ui.cancelar, &QPushButton::clicked, this, &Tajustar::cancelarClick);
}

void Tajustar::showFor(const ClockState &state)
{
    const PlayerNames names = shownPlayerNames(*m_forms.Index);
    // The names as typed: a "&" is no shortcut mark in a title.
    ui.jugador1->setTitle(QString(names[0]).replace(u'&', QStringLiteral("&&")));
    ui.jugador2->setTitle(QString(names[1]).replace(u'&', QStringLiteral("&&")));
    ui.etiquetaRestantes1->setText(names[0]);
    ui.etiquetaRestantes2->setText(names[1]);
    for (int n : {1, 2}) {
        const int left = hundredthsLeft(state, n);
        field(n == 1 ? AdjustmentField::Minutos1 : AdjustmentField::Minutos2)->setText(twoDigits(left / 6000));
        field(n == 1 ? AdjustmentField::Segundos1 : AdjustmentField::Segundos2)->setText(twoDigits(left / 100 % 60));
        field(n == 1 ? AdjustmentField::Jugadas1 : AdjustmentField::Jugadas2)->setText(QString::number(movesDone(state, n)));
    }
    showOvertimeFor(state);
    ui.minutos1->setFocus();
    ui.minutos1->selectAll();
    show();
    raise();
    activateWindow();
}

QLineEdit *Tajustar::field(AdjustmentField which) const
{
    switch (which) {
    case AdjustmentField::Minutos1: return ui.minutos1;
    case AdjustmentField::Segundos1: return ui.segundos1;
    case AdjustmentField::Jugadas1: return ui.jugadas1;
    case AdjustmentField::Minutos2: return ui.minutos2;
    case AdjustmentField::Segundos2: return ui.segundos2;
    case AdjustmentField::Jugadas2: return ui.jugadas2;
    case AdjustmentField::None: break;
    }
    Q_UNREACHABLE();
}

void Tajustar::aceptarClick()
{
    const AdjustmentCheck check = checkAdjustment({ui.minutos1->text(), ui.segundos1->text(), ui.jugadas1->text(),
                                                   ui.minutos2->text(), ui.segundos2->text(), ui.jugadas2->text()});
    if (!check.accepted) {
        refuseField(field(check.refused), check.message);
        return;
    }
    Adjustment value = check.value;
    if (!checkOvertime(value))
        return;
    m_forms.Index->game()->adjust(value);
    hide();
}

void Tajustar::cancelarClick()
{
    hide();
}

void Tajustar::reject()
{
    cancelarClick();
}

// --- timing methods ----------------------------------------------------------

void Tajustar::showOvertimeFor(const ClockState &state)
{
    const Overtime overtime = state.method.overtime;
    const bool byoYomi = overtime == Overtime::ByoYomi;
    const bool used = byoYomi || overtime == Overtime::Canadian;
    ui.etiquetaRestantes->setText(byoYomi ? tr("Periodos restantes") : tr("Jugadas del periodo"));
    for (int n : {1, 2}) {
        QLineEdit *left = n == 1 ? ui.restantes1 : ui.restantes2;
        const PlayerTiming &timing = state.game.timing[std::size_t(n - 1)];
        left->setEnabled(used);
        left->setText(used ? QString::number(byoYomi ? timing.periodsLeft : timing.movesLeft) : QString());
        left->setAccessibleName((byoYomi ? tr("Periodos restantes del jugador %1") : tr("Jugadas del periodo del jugador %1"))
                                    .arg(n));
    }
}

bool Tajustar::checkOvertime(Adjustment &value)
{
    const ClockState &state = m_forms.Index->game()->state();
    const TimingMethod &method = state.method;
    const auto refuse = [](const QString &message, QLineEdit *field) {
        refuseField(field, message);
        return false;
    };
    for (int n : {1, 2}) {
        const StartingTime time = n == 1 ? value.time1 : value.time2;
        const int shown = time.minutos * 6000 + time.segundos * 100;
        const QString message = checkShownTime(method, state.game.timing[std::size_t(n - 1)], n, shown);
        if (!message.isEmpty())
            return refuse(message, n == 1 ? ui.minutos1 : ui.minutos2);
    }
    const OvertimeAdjustmentCheck left = checkOvertimeAdjustment(method, {ui.restantes1->text(), ui.restantes2->text()});
    if (!left.accepted)
        return refuse(left.message, left.refusedPlayer == 1 ? ui.restantes1 : ui.restantes2);
    value.overtimeLeft1 = left.left1;
    value.overtimeLeft2 = left.left2;
    return true;
}
