// SPDX-License-Identifier: GPL-3.0-or-later
#include "botonexterno.h"

#include "forms.h"
#include "game.h"
#include "Index.h"
#include "messagebox.h"
#include "serialbuttons.h"

#include <QSerialPortInfo>
#include <QStyle>

namespace {
// The speeds offered, in baud; the buttons' board sends at 9600.
constexpr qint32 kSpeeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
// Must be one of kSpeeds: findData() gives -1 for any other value, and the speed box would then
// start with nothing selected.
constexpr qint32 kDefaultSpeed = 9600;
// The list of presses keeps the latest ones.
constexpr int kShownPresses = 200;
} // namespace

// Sets up two ports: m_probe lives as long as the window, while m_game is replaced when OK takes
// another port. The main window must already exist in forms, since useForGame() connects to it
// here.
TBotonExterno::TBotonExterno(Forms &forms)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_forms(forms)
    , m_probe(new SerialButtons(this))
{
    ui.setupUi(this);
    move(214, 121);
    ui.aceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // The number is kept as the item's data, which chosenSpeed() and findData() use instead of the
    // text.
    for (const qint32 speed : kSpeeds)
        ui.velocidad->addItem(QString::number(speed), speed);
    ui.velocidad->setCurrentIndex(ui.velocidad->findData(kDefaultSpeed));

    connect(ui.actualizar, &QPushButton::clicked, this, &TBotonExterno::actualizarClick);
    connect(ui.probar, &QPushButton::clicked, this, &TBotonExterno::probarClick);
    connect(ui.aceptar, &QPushButton::clicked, this, &TBotonExterno::aceptarClick);
    connect(ui.cancelar, &QPushButton::clicked, this, &TBotonExterno::cancelarClick);
    // Clearing the list can leave no current item, hence the null check.
    connect(ui.puertos, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            ui.puerto->setText(item->text(0));
    });

    connect(m_probe, &SerialButtons::pressed, this, &TBotonExterno::showPress);
    connect(m_probe, &SerialButtons::lost, this, &TBotonExterno::showStatus);
    connect(m_probe, &SerialButtons::reconnected, this, [this] {
        showStatus(tr("Probando %1: pulse los botones.").arg(m_probe->portName()));
    });
    useForGame(new SerialButtons(this));
}

// Takes over port, a child of this window, and deletes the one before, whose connections go with
// it. The signals must be connected again for each new object, so every change of m_game goes
// through here.
void TBotonExterno::useForGame(SerialButtons *port)
{
    delete m_game;
    m_game = port;
    connect(m_game, &SerialButtons::pressed, this, &TBotonExterno::gamePressed);
    connect(m_game, &SerialButtons::lost, this, &TBotonExterno::gamePortLost);
    connect(m_game, &SerialButtons::reconnected, this, [this] {
        showStatus(tr("Los botones externos del puerto %1 vuelven a funcionar.").arg(m_game->portName()));
    });
    // The main window says under each clock whether the buttons are there.
    connect(m_game, &SerialButtons::lost, m_forms.Index, &TIndex::showSideLines);
    connect(m_game, &SerialButtons::reconnected, m_forms.Index, &TIndex::showSideLines);
}

// Each opening starts with no test running and an empty list. The port and speed in use are filled
// in; with none in use, the fields keep what they last held.
void TBotonExterno::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_probing = false;
    ui.pulsaciones->clear();
    showStatus(QString());
    if (m_game->isInUse()) {
        ui.puerto->setText(m_game->portName());
        ui.velocidad->setCurrentIndex(ui.velocidad->findData(m_game->baudRate()));
    }
    actualizarClick();
}

void TBotonExterno::actualizarClick()
{
    const QString chosen = ui.puerto->text();
    ui.puertos->clear();
    const QList<QSerialPortInfo> found = QSerialPortInfo::availablePorts();
    // The tree owns the items and clear() deletes them. Column 0 must stay the port's name, as the
    // selection handler copies it into "Puerto".
    for (const QSerialPortInfo &info : found)
        new QTreeWidgetItem(ui.puertos, {info.portName(), info.description(), info.manufacturer()});
    ui.ninguno->setText(found.isEmpty() ? tr("No se encontró ningún puerto serie.") : QString());
    ui.puerto->setText(chosen); // listing the ports chooses none of them
}

QString TBotonExterno::chosenPort() const
{
    return ui.puerto->text().trimmed();
}

qint32 TBotonExterno::chosenSpeed() const
{
    return ui.velocidad->currentData().toInt();
}

void TBotonExterno::probarClick()
{
    const QString port = chosenPort();
    if (port.isEmpty()) {
        ShowErrorMessage(tr("Elija un puerto de la lista o escriba su nombre en «Puerto»."));
        return;
    }
    m_probing = false;
    ui.pulsaciones->clear();
    // Closed first, so that the same port can be tested again at another speed.
    m_probe->close();
    // The game's own port cannot be opened twice: its presses are listed.
    if (!(m_game->isOpen() && m_game->portName() == port) && !m_probe->open(port, chosenSpeed())) {
        showStatus(QString());
        ShowErrorMessage(m_probe->errorText());
        return;
    }
    m_probing = true;
    showStatus(tr("Probando %1: pulse los botones.").arg(port));
}

// The mode changes only once the port is open: each failure returns earlier, with the window still
// shown and the mode untouched.
void TBotonExterno::aceptarClick()
{
    const QString port = chosenPort();
    const qint32 speed = chosenSpeed();
    if (port.isEmpty()) {
        ShowErrorMessage(tr("Elija un puerto de la lista o escriba su nombre en «Puerto»."));
        return;
    }
    // The test may be holding the very port the game is about to open.
    m_probe->close();
    m_probing = false;
    // The game's own port is reopened on the same object, since a second one could not open it;
    // with the speed unchanged, nothing is done.
    if (m_game->isInUse() && m_game->portName() == port) {
        if (m_game->baudRate() != speed) {
            // If the new speed is refused, the port goes back to the old one: in use at 9600 with
            // 19200 chosen, a failure opens it at 9600 again. The error text is taken before that
            // second open().
            const qint32 before = m_game->baudRate();
            if (!m_game->open(port, speed)) {
                const QString text = m_game->errorText();
                m_game->open(port, before);
                ShowErrorMessage(text);
                return;
            }
        }
    } else {
        // Opened on an object of its own, so that a failure leaves the game's present port
        // working.
        auto *next = new SerialButtons(this);
        if (!next->open(port, speed)) {
            const QString text = next->errorText();
            delete next;
            ShowErrorMessage(text);
            return;
        }
        useForGame(next);
    }
    hide();
    m_forms.Index->game()->setInputMode(InputMode::ExternalButtons);
}

void TBotonExterno::cancelarClick()
{
    m_probe->close();
    m_probing = false;
    hide();
}

void TBotonExterno::reject()
{
    cancelarClick();
}

// The object stays, only closed, so m_game is never null after the constructor.
void TBotonExterno::release()
{
    m_game->close();
}

bool TBotonExterno::externalButtonsInUse() const
{
    return m_forms.Index->game()->state().modoTeclado == static_cast<std::uint8_t>(InputMode::ExternalButtons);
}

void TBotonExterno::gamePressed(int player)
{
    // While a test runs in the visible window, the game's buttons only fill the list, even if
    // another port is being tested.
    if (m_probing && isVisible()) {
        showPress(player);
        return;
    }
    m_forms.Index->externalPress(player); // the game takes it in the external buttons' mode only
}

// In another input mode the loss does not matter to the game: the port is closed without a message
// and the clocks run on.
void TBotonExterno::gamePortLost(const QString &text)
{
    if (!externalButtonsInUse()) {
        m_game->close();
        return;
    }
    // The clocks stop before the error box appears, so no player loses time while it is read.
    m_forms.Index->stopClocksForExternalButtons();
    showStatus(text);
    ShowErrorMessage(text);
}

void TBotonExterno::showPress(int player)
{
    ui.pulsaciones->addItem(tr("Jugador %1").arg(player));
    // takeItem() gives up ownership, so the item is deleted here. The oldest is at row 0: the
    // 201st press drops the first.
    while (ui.pulsaciones->count() > kShownPresses)
        delete ui.pulsaciones->takeItem(0);
    ui.pulsaciones->scrollToBottom();
}

void TBotonExterno::showStatus(const QString &text)
{
    ui.estado->setText(text);
}
