// SPDX-License-Identifier: GPL-3.0-or-later
// External move buttons on a serial port: a small board with two buttons that
// sends one byte per press (buttonbyte.h; docs/botones/README.md).
//
// - open() opens the port (a name such as "ttyUSB0" or a path such as
//   "/dev/ttyACM0" or a link to a virtual port) at the given speed, 8 data
//   bits, no parity, one stop bit, no flow control. When it cannot, it
//   returns false, nothing is open and errorText() names the port and the
//   reason in Spanish: no such device, in use by another program, or no
//   permission (with the fix: the dialout group).
// - Every time bytes arrive, all the bytes waiting are read and scanned; each
//   '1' or '2' is one pressed(player), in the order received, and every other
//   byte is dropped. Nothing is kept between reads, so a flood of noise costs
//   one pass over it and never delays the press that follows it.
// - When the open port fails (the device was unplugged, the other end of a
//   virtual port went away) the port is closed and lost(text) is emitted once,
//   the text naming the port in Spanish. From then on opening the same port
//   is tried again every retryInterval() (one second); when it succeeds,
//   reconnected() is emitted and presses arrive again.
// - close() closes the port and stops the retries; no signal follows it.
//   Destroying the object closes the port.
// - Lives and signals in the thread it was created in; no thread of its own.
#pragma once

#include <QObject>
#include <QString>

class QSerialPort;
class QTimer;

class SerialButtons : public QObject
{
    Q_OBJECT

public:
    // Why a port could not be opened.
    enum class OpenFailure { NoSuchDevice, Busy, NoPermission, Other };

    explicit SerialButtons(QObject *parent = nullptr);
    ~SerialButtons() override;

    bool open(const QString &portName, qint32 baudRate = 9600);
    void close();

    // The port is open and presses arrive.
    bool isOpen() const;
    // The port is open or, lost, being tried again.
    bool isInUse() const;
    // The port and the speed of the last open() (empty before one).
    QString portName() const { return m_portName; }
    qint32 baudRate() const { return m_baudRate; }
    // Why the last open() failed, in Spanish.
    QString errorText() const { return m_errorText; }

    int retryInterval() const;
    void setRetryInterval(int milliseconds);

    // The Spanish message for a port that could not be opened.
    static QString openFailureText(const QString &portName, OpenFailure failure, const QString &systemText = {});
    // The Spanish message for a port that went away.
    static QString lostText(const QString &portName);

Q_SIGNALS:
    void pressed(int player);
    void lost(const QString &text);
    void reconnected();

private:
    bool openPort(QString *failureText);
    void readBytes();
    void portFailed();
    void retry();

    QSerialPort *m_port = nullptr;
    QTimer *m_retry = nullptr;
    QString m_portName;
    qint32 m_baudRate = 9600;
    QString m_errorText;
};
