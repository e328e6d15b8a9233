// SPDX-License-Identifier: GPL-3.0-or-later
#include "externalbuttonswindow.h"

#include "buttonsdriver.h"
#include "game.h"
#include "messagebox.h"
#include "serialbuttons.h"

#include <QSerialPortInfo>
#include <QStyle>

namespace {
// The speeds offered, in baud; the buttons' board sends at 9600.
constexpr qint32 kSpeeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
// Has to be one of kSpeeds: the constructor looks it up with findData(), which gives -1 for a
// value not in the box.
constexpr qint32 kDefaultSpeed = 9600;
// The list of presses keeps the latest ones.
constexpr int kShownPresses = 200;
} // namespace

// Builds a top-level window with a title but no close button in its flags. It works with two
// ports: m_probe, a child deleted with the window, tries a port out, while the driver holds the
// one the game plays with. Both report to the same list and status line.
ExternalButtonsWindow::ExternalButtonsWindow(Game &game, ButtonsDriver &driver)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_game(game)
    , m_driver(driver)
    , m_probe(new SerialButtons(this))
{
    ui.setupUi(this);
    move(214, 121);
    ui.aceptar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (const qint32 speed : kSpeeds)
        ui.velocidad->addItem(QString::number(speed), speed);
    // The lookup goes by the stored number, not by position: 9600 is the item at index 3.
    ui.velocidad->setCurrentIndex(ui.velocidad->findData(kDefaultSpeed));

    connect(ui.actualizar, &QPushButton::clicked, this, &ExternalButtonsWindow::refreshClicked);
    connect(ui.probar, &QPushButton::clicked, this, &ExternalButtonsWindow::testClicked);
    connect(ui.aceptar, &QPushButton::clicked, this, &ExternalButtonsWindow::okClicked);
    connect(ui.cancelar, &QPushButton::clicked, this, &ExternalButtonsWindow::cancelClicked);
    // The item is null when the list is emptied; the field then keeps its text.
    connect(ui.puertos, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            ui.puerto->setText(item->text(0));
    });

    connect(m_probe, &SerialButtons::pressed, this, &ExternalButtonsWindow::showPress);
    connect(m_probe, &SerialButtons::lost, this, &ExternalButtonsWindow::showStatus);
    connect(m_probe, &SerialButtons::reconnected, this, [this] {
        showStatus(tr("Probando %1: pulse los botones.").arg(m_probe->portName()));
    });
    // The game's own port: its presses listed while "Probar" is on, its
    // loss and its return said.
    connect(&m_driver, &ButtonsDriver::diverted, this, &ExternalButtonsWindow::showPress);
    connect(&m_driver, &ButtonsDriver::lost, this, &ExternalButtonsWindow::gamePortLost);
    connect(&m_driver, &ButtonsDriver::reconnected, this, &ExternalButtonsWindow::showStatus);
}

void ExternalButtonsWindow::setProbing(bool probing)
{
    m_driver.setDiverted(probing);
}

// Each showing starts with no test running and an empty list. The field and speed are taken from
// the driver's port if it has one in use, otherwise they stay as they were last left.
void ExternalButtonsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setProbing(false);
    ui.pulsaciones->clear();
    showStatus(QString());
    if (m_driver.isInUse()) {
        ui.puerto->setText(m_driver.portName());
        ui.velocidad->setCurrentIndex(ui.velocidad->findData(m_driver.baudRate()));
    }
    // Comes after the field is filled, since the refresh reads the port name from it and puts it
    // back.
    refreshClicked();
}

void ExternalButtonsWindow::refreshClicked()
{
    // Kept aside because clearing and filling the tree can change its current item, and that
    // writes the item's name into the field.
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

// Reads the number stored with the item in the constructor, so the shown text needs no parsing.
qint32 ExternalButtonsWindow::chosenSpeed() const
{
    return ui.velocidad->currentData().toInt();
}

// Any test under way is ended before the new one begins. If the game has the chosen port open,
// nothing is opened and its presses arrive through the driver's diverted(); for another port
// m_probe is opened at the chosen speed and sends them itself.
void ExternalButtonsWindow::testClicked()
{
    const QString port = chosenPort();
    if (port.isEmpty()) {
        ShowErrorMessage(tr("Elija un puerto de la lista o escriba su nombre en «Puerto»."));
        return;
    }
    setProbing(false);
    ui.pulsaciones->clear();
    m_probe->close();
    // The game's own port cannot be opened twice: its presses are listed.
    if (!(m_driver.isOpen() && m_driver.portName() == port) && !m_probe->open(port, chosenSpeed())) {
        showStatus(QString());
        ShowErrorMessage(m_probe->errorText());
        return;
    }
    // Reached only once presses can arrive, so a failed test leaves the game's presses going to
    // the game. While a test runs on another port, the game's own port is diverted to the list
    // too.
    setProbing(true);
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
    // The probe lets go first, because it may hold the very port the driver is about to open.
    m_probe->close();
    setProbing(false);
    // On failure the window stays up with its field and speed, ready for another choice, though
    // the test has ended.
    if (!m_driver.open(port, speed)) {
        ShowErrorMessage(m_driver.errorText());
        return;
    }
    hide();
    // The mode changes last, with the port already open; a refused port returns earlier and leaves
    // the mode alone.
    m_game.setInputMode(InputMode::ExternalButtons);
}

// Ends the test and gives the presses back to the game; the driver's port and the input mode are
// not touched.
void ExternalButtonsWindow::cancelClicked()
{
    m_probe->close();
    setProbing(false);
    hide();
}

// QDialog::reject() is not called, so hiding is done by cancelClicked() and the dialog's
// rejected() and finished() are not emitted.
void ExternalButtonsWindow::reject()
{
    cancelClicked();
}

// The driver has stopped the clocks.
void ExternalButtonsWindow::gamePortLost(const QString &text)
{
    // The line is set before the message, so it already shows the loss while the message is up.
    showStatus(text);
    ShowErrorMessage(text);
}

void ExternalButtonsWindow::showPress(int player)
{
    ui.pulsaciones->addItem(tr("Jugador %1").arg(player));
    // Oldest first: the 201st press removes row 0. takeItem() hands the item to the caller, hence
    // the delete.
    while (ui.pulsaciones->count() > kShownPresses)
        delete ui.pulsaciones->takeItem(0);
    ui.pulsaciones->scrollToBottom();
}

void ExternalButtonsWindow::showStatus(const QString &text)
{
    ui.estado->setText(text);
}
