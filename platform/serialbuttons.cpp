// SPDX-License-Identifier: GPL-3.0-or-later
#include "serialbuttons.h"

#include "buttonbyte.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

namespace {

// Why QSerialPort could not open the port. Qt reports a busy port and a port
// without permission alike (PermissionError); the file's own permissions
// tell them apart.
SerialButtons::OpenFailure classify(QSerialPort::SerialPortError error, const QString &location)
{
    // A path that does not exist counts as a missing device, whatever error Qt gave.
    if (error == QSerialPort::DeviceNotFoundError || !QFileInfo::exists(location))
        return SerialButtons::OpenFailure::NoSuchDevice;
    if (error == QSerialPort::PermissionError) {
        const QByteArray path = QFile::encodeName(location);
        // errno means something only after access() has failed, hence the order of the tests.
        if (::access(path.constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM))
            return SerialButtons::OpenFailure::NoPermission;
        // With the file's permissions in order, the refusal is put down to another program holding
        // the port.
        return SerialButtons::OpenFailure::Busy;
    }
    return SerialButtons::OpenFailure::Other;
}

} // namespace

SerialButtons::SerialButtons(QObject *parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
    , m_retry(new QTimer(this))
{
    // lostText() tells the user "cada segundo", so a change of this default must be made there
    // too.
    m_retry->setInterval(1000);
    connect(m_port, &QSerialPort::readyRead, this, &SerialButtons::readBytes);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A failure during opening is reported by openPort() through its result; only an error on
        // a port already open means a lost connection.
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !m_port->isOpen())
            return;
        // Not inside the port's own signal: closing it there is not safe.
        QMetaObject::invokeMethod(this, &SerialButtons::portFailed, Qt::QueuedConnection);
    });
    connect(m_retry, &QTimer::timeout, this, &SerialButtons::retry);
}

SerialButtons::~SerialButtons()
{
    close();
}

bool SerialButtons::open(const QString &portName, qint32 baudRate)
{
    // Also ends the retries for an earlier port. If the new port cannot be opened, no retries
    // begin; only portFailed() starts them.
    close();
    m_portName = portName;
    m_baudRate = baudRate;
    m_errorText.clear();
    return openPort(&m_errorText);
}

void SerialButtons::close()
{
    // Otherwise a lost port would be opened again at the next tick, after the caller had closed
    // it.
    m_retry->stop();
    if (m_port->isOpen())
        m_port->close();
    m_port->clearError();
}

bool SerialButtons::isOpen() const
{
    return m_port->isOpen();
}

bool SerialButtons::isInUse() const
{
    // Between losing the port and opening it again the port is closed but the timer runs, and that
    // still counts as in use.
    return m_port->isOpen() || m_retry->isActive();
}

int SerialButtons::retryInterval() const
{
    return m_retry->interval();
}

void SerialButtons::setRetryInterval(int milliseconds)
{
    m_retry->setInterval(milliseconds);
}

bool SerialButtons::openPort(QString *failureText)
{
    m_port->clearError();
    m_port->setPortName(m_portName);
    m_port->setBaudRate(m_baudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (m_port->open(QIODevice::ReadOnly)) {
        // Whatever waited in the port before it was opened is not a press.
        m_port->clear(QSerialPort::Input);
        return true;
    }
    const QSerialPort::SerialPortError error = m_port->error();
    const QString systemText = m_port->errorString();
    m_port->clearError();
    // retry() passes null, so its failed attempts build no text. For the check, ttyUSB0 becomes
    // /dev/ttyUSB0, while /dev/ttyS0 stays as it is.
    if (failureText) {
        // As QSerialPort reads a port name: a path, or a name under /dev.
        const QString location = m_portName.startsWith(u'/') ? m_portName : QStringLiteral("/dev/") + m_portName;
        *failureText = openFailureText(m_portName, classify(error, location), systemText);
    }
    return false;
}

void SerialButtons::readBytes()
{
    const QByteArray bytes = m_port->readAll();
    for (const char byte : bytes) {
        // One read can bring several bytes, each handled in the order received; a byte for which
        // buttonPlayer() gives 0 is dropped.
        if (const int player = buttonPlayer(byte))
            Q_EMIT pressed(player);
    }
}

void SerialButtons::portFailed()
{
    // One fault can queue several of these calls: the first closes the port, and those that then
    // find it closed return here without another lost().
    if (!m_port->isOpen())
        return;
    m_port->close();
    m_port->clearError();
    // Started before lost() is emitted, so that a receiver already sees isInUse() as true and can
    // end the retries with close().
    m_retry->start();
    Q_EMIT lost(lostText(m_portName));
}

void SerialButtons::retry()
{
    // The timer repeats, so a failed attempt just waits for the next tick.
    if (!openPort(nullptr))
        return;
    m_retry->stop();
    Q_EMIT reconnected();
}

QString SerialButtons::openFailureText(const QString &portName, OpenFailure failure, const QString &systemText)
{
    switch (failure) {
    case OpenFailure::NoSuchDevice:
        return tr("No se pudo abrir el puerto %1: no existe ese dispositivo. "
                  "Compruebe que los botones están conectados y que el nombre del puerto es el correcto.")
            .arg(portName);
    case OpenFailure::Busy:
        return tr("No se pudo abrir el puerto %1: otro programa lo está usando.").arg(portName);
    case OpenFailure::NoPermission:
        return tr("No se pudo abrir el puerto %1: no tiene permiso para usarlo. "
                  "Añada su usuario al grupo dialout (sudo usermod -a -G dialout $USER) "
                  "y vuelva a iniciar la sesión.")
            .arg(portName);
    case OpenFailure::Other:
        break;
    }
    // Both values go in with one arg() call, so a "%2" inside the port name would not be taken for
    // the place of the system's text.
    return tr("No se pudo abrir el puerto %1: %2").arg(portName, systemText);
}

QString SerialButtons::lostText(const QString &portName)
{
    return tr("Se perdió la conexión con los botones externos (puerto %1). "
              "Los relojes se han detenido. El programa intenta abrir el puerto de nuevo cada segundo; "
              "mientras tanto, «reanudar», el ratón y el teclado siguen funcionando.")
        .arg(portName);
}
