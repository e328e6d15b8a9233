// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include "application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <utility>

namespace {

MessagePresenter &presenter()
{
    static MessagePresenter current;
    return current;
}

void showBox(MessageKind kind, const QString &text)
{
    if (presenter()) {
        presenter()(kind, text);
        return;
    }
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    applicationTitle(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // the texts carry what users typed, exactly as typed
    box.setWindowModality(Qt::ApplicationModal);
    box.adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    box.exec();
}

} // namespace

void ShowMessage(const QString &text)
{
    showBox(MessageKind::Information, text);
}

void ShowErrorMessage(const QString &text)
{
    showBox(MessageKind::Error, text);
}

MessagePresenter setMessagePresenter(MessagePresenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
