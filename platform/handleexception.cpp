// SPDX-License-Identifier: GPL-3.0-or-later
#include "handleexception.h"

#include "econverterror.h"
#include "messagebox.h"

// Takes the text of an EConvertError from its message() and that of other exceptions from what(),
// read as UTF-8; an empty text becomes ".".
void HandleException(const std::exception &error)
{
    const auto *convertError = dynamic_cast<const EConvertError *>(&error);
    QString message = convertError ? convertError->message() : QString::fromUtf8(error.what());
    if (!message.endsWith(u'.'))
        message += u'.';
    ShowErrorMessage(message);
}
