// SPDX-License-Identifier: GPL-3.0-or-later
// Two virtual serial ports joined by socat, for the tests of the external
// buttons: what the test writes to the board's end arrives at the clock's end,
// the port the clock opens, as from a board on a USB serial port. Stopping
// socat is pulling the board's cable out: both ports and their links go away.
// Starting it again is plugging it back in: new ports behind the same links.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

class VirtualSerialPair
{
public:
    VirtualSerialPair() = default;
    ~VirtualSerialPair() { stop(); }
    VirtualSerialPair(const VirtualSerialPair &) = delete;
    VirtualSerialPair &operator=(const VirtualSerialPair &) = delete;

    static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty(); }

    // The port the clock opens, and the one the test writes to.
    QString clockEnd() const { return m_dir.filePath(QStringLiteral("reloj")); }
    QString boardEnd() const { return m_dir.filePath(QStringLiteral("placa")); }

    // Starts socat; true once both links are there (waits at most 10 s).
    [[nodiscard]] bool start()
    {
        stop();
        m_socat.setProgram(QStringLiteral("socat"));
        m_socat.setArguments({QStringLiteral("-d"), QStringLiteral("-d"),
                              QStringLiteral("pty,raw,echo=0,link=") + clockEnd(),
                              QStringLiteral("pty,raw,echo=0,link=") + boardEnd()});
        // What socat says (-d -d: the ports it made) goes to a log beside the links.
        m_socat.setStandardErrorFile(m_dir.filePath(QStringLiteral("socat.log")), QIODevice::Append);
        m_socat.start();
        if (!m_socat.waitForStarted(10000))
            return false;
        const QDeadlineTimer deadline(10000);
        while (!(QFileInfo::exists(clockEnd()) && QFileInfo::exists(boardEnd()))) {
            if (deadline.hasExpired() || m_socat.state() != QProcess::Running)
                return false;
            QTest::qWait(10);
        }
        // Not blocking: the clock reads the other end on this same thread.
        m_board = ::open(QFile::encodeName(boardEnd()).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
        return m_board >= 0;
    }

    // Stops socat (SIGTERM) and waits until it has gone with its links.
    void stop()
    {
        if (m_board >= 0)
            ::close(m_board);
        m_board = -1;
        if (m_socat.state() == QProcess::NotRunning)
            return;
        m_socat.terminate();
        if (!m_socat.waitForFinished(10000)) {
            m_socat.kill();
            m_socat.waitForFinished(10000);
        }
    }

    bool running() const { return m_socat.state() == QProcess::Running; }

    // The board sends bytes. While the port's buffer is full, the events
    // are processed, so that the clock, on this thread, can read the other end.
    [[nodiscard]] bool write(const QByteArray &bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_board, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                QTest::qWait(1);
            } else {
                return false;
            }
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    int m_board = -1;
};
