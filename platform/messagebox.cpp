// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include "application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace {

// Shows modal messages and asks yes-or-no questions, unless a presenter function stands in for the
// boxes. Both presenters live in function-local statics handed out by reference, so the setters
// can exchange them in place. Messages pass through showBox(), which gives the text to the
// presenter or builds, places and runs a box; AskQuestion() does the like with the question
// presenter.
MessagePresenter &presenter()
{
    static MessagePresenter current;
    return current;
}

QuestionPresenter &questionPresenter()
{
    static QuestionPresenter current;
    return current;
}

void centre(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText); // the texts carry what users typed, exactly as typed
    box.setWindowModality(Qt::ApplicationModal);
    // The size must be settled first, since the centring takes half of it from the screen's
    // centre.
    box.adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
}

void showBox(MessageKind kind, const QString &text, const MessagePlacement &place = {})
{
    // The presenter is told nothing of the placement, and no QMessageBox is built.
    if (presenter()) {
        presenter()(kind, text);
        return;
    }
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    applicationTitle(), text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK")); // the clock's own caption, in any language
    centre(box);
    if (place) {
        // Before it is shown a box has no frame yet: its title bar is
        // counted in.
        QSize frame = box.frameGeometry().size();
        // Equal sizes mean that no frame is counted yet: a box of 300 by 120 with a title bar of
        // 24 is passed to place as 300 by 144.
        if (frame == box.size())
            frame.rheight() += box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        box.move(place(frame));
    }
    box.exec();
}

} // namespace

bool AskQuestion(const QString &text, QuestionDefault byDefault)
{
    // The presenter decides alone; byDefault is not passed on to it.
    if (questionPresenter())
        return questionPresenter()(text);
    QMessageBox box(QMessageBox::Question, applicationTitle(), text, QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBox", "Sí"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBox", "No"));
    const QMessageBox::StandardButton answer = byDefault == QuestionDefault::Yes ? QMessageBox::Yes : QMessageBox::No;
    box.setDefaultButton(answer);
    box.setEscapeButton(answer);
    centre(box);
    // exec() returns the standard button's value, which the changed caption does not affect.
    return box.exec() == QMessageBox::Yes;
}

QuestionPresenter setQuestionPresenter(QuestionPresenter newPresenter)
{
    return std::exchange(questionPresenter(), std::move(newPresenter));
}

void ShowMessage(const QString &text)
{
    showBox(MessageKind::Information, text);
}

void ShowMessage(const QString &text, const MessagePlacement &place)
{
    showBox(MessageKind::Information, text, place);
}

void ShowErrorMessage(const QString &text)
{
    showBox(MessageKind::Error, text);
}

MessagePresenter setMessagePresenter(MessagePresenter newPresenter)
{
    return std::exchange(presenter(), std::move(newPresenter));
}
