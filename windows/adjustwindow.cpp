// SPDX-License-Identifier: GPL-3.0-or-later
#include "adjustwindow.h"

#include "fieldrefusal.h"
#include "game.h"
#include "timetext.h"

#include <QStyle>


// Loads both players' times, moves and overtime from the game into text fields and hands the
// edited texts back for checking. showFromGame() refills every field each time, because OK and
// cancel only hide the window and the same object is shown again. okClicked() leaves the rules to
// the game: nothing is applied until checkAdjustment() has accepted all the texts, and a refusal
// names an AdjustmentField that field() turns into the widget to point at.
AdjustWindow::AdjustWindow(Game &game)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_game(game)
{
    ui.setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    ui.aceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(ui.aceptar, &QPushButton::clicked, this, &AdjustWindow::okClicked);
    connect(ui.cancelar, &QPushButton::clicked, this, &AdjustWindow::cancelClicked);
}

void AdjustWindow::showFromGame()
{
    const PlayerNames names = m_game.playerNames();
    // The names as typed: a "&" is no shortcut mark in a title.
    ui.jugador1->setTitle(QString(names[0]).replace(u'&', QStringLiteral("&&")));
    ui.jugador2->setTitle(QString(names[1]).replace(u'&', QStringLiteral("&&")));
    ui.etiquetaRestantes1->setText(names[0]);
    ui.etiquetaRestantes2->setText(names[1]);
    for (int n : {1, 2}) {
        // Hundredths are cut, not rounded, and minutes may pass 59: 754321 gives 125 minutes and
        // 43 seconds, with the last 21 hundredths not shown.
        const int left = m_game.hundredthsLeft(n);
        field(n == 1 ? AdjustmentField::Minutos1 : AdjustmentField::Minutos2)->setText(minutesText(unsigned(left / 6000)));
        field(n == 1 ? AdjustmentField::Segundos1 : AdjustmentField::Segundos2)->setText(twoDigitText(left / 100 % 60));
        field(n == 1 ? AdjustmentField::Jugadas1 : AdjustmentField::Jugadas2)->setText(QString::number(m_game.movesDone(n)));
    }
    showOvertime();
    ui.minutos1->setFocus();
    ui.minutos1->selectAll();
    show();
    raise();
    activateWindow();
}

// AdjustmentField::None has no widget and must not be passed: it falls through to Q_UNREACHABLE(),
// which is undefined behaviour.
QLineEdit *AdjustWindow::field(AdjustmentField which) const
{
    switch (which) {
    case AdjustmentField::Minutos1: return ui.minutos1;
    case AdjustmentField::Segundos1: return ui.segundos1;
    case AdjustmentField::Jugadas1: return ui.jugadas1;
    case AdjustmentField::Minutos2: return ui.minutos2;
    case AdjustmentField::Segundos2: return ui.segundos2;
    case AdjustmentField::Jugadas2: return ui.jugadas2;
    case AdjustmentField::Left1: return ui.restantes1;
    case AdjustmentField::Left2: return ui.restantes2;
    case AdjustmentField::None: break;
    }
    Q_UNREACHABLE();
}

void AdjustWindow::okClicked()
{
    // Filled by position, so the order must follow the members of AdjustmentTexts. The two
    // std::nullopt are inPeriod1 and inPeriod2.
    AdjustmentTexts texts{ui.minutos1->text(), ui.segundos1->text(), ui.jugadas1->text(),
                          ui.minutos2->text(), ui.segundos2->text(), ui.jugadas2->text(),
                          ui.restantes1->text(), ui.restantes2->text(), std::nullopt, std::nullopt};
    // A disabled box leaves inPeriod1 empty, which keeps "this method has no periods" apart from
    // "unchecked, so main time".
    if (ui.periodo1->isEnabled())
        texts.inPeriod1 = ui.periodo1->isChecked();
    if (ui.periodo2->isEnabled())
        texts.inPeriod2 = ui.periodo2->isChecked();
    const AdjustmentCheck check = m_game.checkAdjustment(texts);
    if (!check.accepted) {
        refuseField(field(check.refused), check.message);
        return;
    }
    m_game.adjust(check.value);
    hide();
}

void AdjustWindow::cancelClicked()
{
    hide();
}

// QDialog::reject() is not called, so closing this way emits neither rejected() nor finished().
void AdjustWindow::reject()
{
    cancelClicked();
}

// --- timing methods ----------------------------------------------------------

void AdjustWindow::showOvertime()
{
    const Overtime overtime = m_game.overtime();
    const bool byoYomi = overtime == Overtime::ByoYomi;
    const bool used = byoYomi || overtime == Overtime::Canadian;
    // One heading serves both players. Without overtime it reads as for Canadian moves, over two
    // disabled, empty fields.
    ui.etiquetaRestantes->setText(byoYomi ? tr("Periodos restantes") : tr("Jugadas del periodo"));
    for (int n : {1, 2}) {
        QLineEdit *left = n == 1 ? ui.restantes1 : ui.restantes2;
        left->setEnabled(used);
        // Emptied when unused, so that a count from an earlier game does not linger.
        left->setText(used ? QString::number(m_game.overtimeLeft(n)) : QString());
        // Whether the minutes and seconds are a period's time or main time.
        QCheckBox *inPeriod = n == 1 ? ui.periodo1 : ui.periodo2;
        inPeriod->setEnabled(used);
        inPeriod->setChecked(used && m_game.inPeriod(n));
        left->setAccessibleName((byoYomi ? tr("Periodos restantes del jugador %1") : tr("Jugadas del periodo del jugador %1"))
                                    .arg(n));
    }
}
