// SPDX-License-Identifier: GPL-3.0-or-later
#include "externalbuttonswindow.h"

#include "game.h"
#include "messagebox.h"
#include "serialbuttons.h"

#include <QSerialPortInfo>
#include <QStyle>

namespace {
// The speeds offered, in baud; the buttons' board sends at 9600.
constexpr qint32 kSpeeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
constexpr qint32 kDefaultSpeed = 9600;
// The list of presses keeps the latest ones.
constexpr int kShownPresses = 200;
} // namespace

ExternalButtonsWindow::ExternalButtonsWindow(Game &game)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_game(game)
    , m_probe(new SerialButtons(this))
{
    ui.setupUi(this);
    move(214, 121);
    ui.aceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (const qint32 speed : kSpeeds)
        ui.velocidad->addItem(QString::number(speed), speed);
    ui.velocidad->setCurrentIndex(ui.velocidad->findData(kDefaultSpeed));

    connect(ui.actualizar, &QPushButton::clicked, this, &ExternalButtonsWindow::refreshClicked);
    connect(ui.probar, &QPushButton::clicked, this, &ExternalButtonsWindow::testClicked);
    connect(ui.aceptar, &QPushButton::clicked, this, &ExternalButtonsWindow::okClicked);
    connect(ui.cancelar, &QPushButton::clicked, this, &ExternalButtonsWindow::cancelClicked);
    connect(ui.puertos, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            ui.puerto->setText(item->text(0));
    });

    connect(m_probe, &SerialButtons::pressed, this, &ExternalButtonsWindow::showPress);
    connect(m_probe, &SerialButtons::lost, this, &ExternalButtonsWindow::showStatus);
    connect(m_probe, &SerialButtons::reconnected, this, [this] {
        showStatus(tr("Probando %1: pulse los botones.").arg(m_probe->portName()));
    });
    useForGame(new SerialButtons(this));
    // Another input mode chosen: the port is closed.
    connect(&m_game, &Game::inputModeChanged, this, [this](InputMode mode) {
        if (mode != InputMode::ExternalButtons)
            release();
    });
}

void ExternalButtonsWindow::useForGame(SerialButtons *port)
{
    delete m_port;
    m_port = port;
    connect(m_port, &SerialButtons::pressed, this, &ExternalButtonsWindow::gamePressed);
    connect(m_port, &SerialButtons::lost, this, &ExternalButtonsWindow::gamePortLost);
    connect(m_port, &SerialButtons::reconnected, this, [this] {
        showStatus(tr("Los botones externos del puerto %1 vuelven a funcionar.").arg(m_port->portName()));
    });
    // The game says under each clock whether the buttons are there (a loss:
    // gamePortLost).
    connect(m_port, &SerialButtons::reconnected, this, &ExternalButtonsWindow::tellGame);
    tellGame();
}

void ExternalButtonsWindow::tellGame()
{
    m_game.setButtonsPort(m_port->portName(), m_port->isOpen());
}

void ExternalButtonsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_probing = false;
    ui.pulsaciones->clear();
    showStatus(QString());
    if (m_port->isInUse()) {
        ui.puerto->setText(m_port->portName());
        ui.velocidad->setCurrentIndex(ui.velocidad->findData(m_port->baudRate()));
    }
    refreshClicked();
}

void ExternalButtonsWindow::refreshClicked()
{
    const QString chosen = ui.puerto->text();
    ui.puertos->clear();
    const QList<QSerialPortInfo> found = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : found)
        new QTreeWidgetItem(ui.puertos, {info.portName(), info.description(), info.manufacturer()});
    ui.ninguno->setText(found.isEmpty() ? tr("No se encontró ningún puerto serie.") : QString());
    ui.puerto->setText(chosen); // listing the ports chooses none of them
}

QString ExternalButtonsWindow::chosenPort() const
{
    return ui.puerto->text().trimmed();
}

qint32 ExternalButtonsWindow::chosenSpeed() const
{
    return ui.velocidad->currentData().toInt();
}

void ExternalButtonsWindow::testClicked()
{
    const QString port = chosenPort();
    if (port.isEmpty()) {
        ShowErrorMessage(tr("Elija un puerto de la lista o escriba su nombre en «Puerto»."));
        return;
    }
    m_probing = false;
    ui.pulsaciones->clear();
    m_probe->close();
    // The game's own port cannot be opened twice: its presses are listed.
    if (!(m_port->isOpen() && m_port->portName() == port) && !m_probe->open(port, chosenSpeed())) {
        showStatus(QString());
        ShowErrorMessage(m_probe->errorText());
        return;
    }
    m_probing = true;
    showStatus(tr("Probando %1: pulse los botones.").arg(port));
}

void ExternalButtonsWindow::okClicked()
{
    const QString port = chosenPort();
    const qint32 speed = chosenSpeed();
    if (port.isEmpty()) {
        ShowErrorMessage(tr("Elija un puerto de la lista o escriba su nombre en «Puerto»."));
        return;
    }
    m_probe->close();
    m_probing = false;
    if (m_port->isInUse() && m_port->portName() == port) {
        if (m_port->baudRate() != speed) {
            const qint32 before = m_port->baudRate();
            if (!m_port->open(port, speed)) {
                const QString text = m_port->errorText();
                m_port->open(port, before);
                ShowErrorMessage(text);
                return;
            }
        }
    } else {
        auto *next = new SerialButtons(this);
        if (!next->open(port, speed)) {
            const QString text = next->errorText();
            delete next;
            ShowErrorMessage(text);
            return;
        }
        useForGame(next);
    }
    tellGame();
    hide();
    m_game.setInputMode(InputMode::ExternalButtons);
}

void ExternalButtonsWindow::cancelClicked()
{
    m_probe->close();
    m_probing = false;
    hide();
}

void ExternalButtonsWindow::reject()
{
    cancelClicked();
}

void ExternalButtonsWindow::release()
{
    m_port->close();
    tellGame();
}

void ExternalButtonsWindow::gamePressed(int player)
{
    if (m_probing && isVisible()) {
        showPress(player);
        return;
    }
    m_game.pressPlayerKey(player); // the game takes it in the external buttons' mode only
}

void ExternalButtonsWindow::gamePortLost(const QString &text)
{
    if (m_game.inputMode() != InputMode::ExternalButtons) {
        release();
        return;
    }
    tellGame(); // the game stops both clocks
    showStatus(text);
    ShowErrorMessage(text);
}

void ExternalButtonsWindow::showPress(int player)
{
    ui.pulsaciones->addItem(tr("Jugador %1").arg(player));
    while (ui.pulsaciones->count() > kShownPresses)
        delete ui.pulsaciones->takeItem(0);
    ui.pulsaciones->scrollToBottom();
}

void ExternalButtonsWindow::showStatus(const QString &text)
{
    ui.estado->setText(text);
}
