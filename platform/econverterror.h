// SPDX-License-Identifier: GPL-3.0-or-later
// Raised when a text cannot be converted to the number it should hold.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

class EConvertError : public std::exception
{
public:
    explicit EConvertError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {
    }

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
