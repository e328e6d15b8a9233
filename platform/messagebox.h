// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message boxes captioned with the application title, one "OK" button.
// The caller waits inside until the box is closed. The text is shown as plain
// text, exactly as given.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

enum class MessageKind { Information, Error };

// An information message, centred on the screen.
void ShowMessage(const QString &text);

// Where a box opens: given the size of its frame, the top-left corner of the
// frame on the screen.
using MessagePlacement = std::function<QPoint(const QSize &)>;

// An information message where place puts it (the full-screen view keeps
// the result and the times in sight); centred on the screen without one.
void ShowMessage(const QString &text, const MessagePlacement &place);

// An error message with the error icon.
void ShowErrorMessage(const QString &text);

// Replaces the boxes by a function (tests record the messages instead of
// waiting for a person to close them). An empty function restores the boxes.
// Returns the previous presenter.
using MessagePresenter = std::function<void(MessageKind, const QString &)>;
MessagePresenter setMessagePresenter(MessagePresenter presenter);

// A question with the buttons "Sí" and "No", modal, captioned like the
// messages; true for "Sí". Enter, Escape and closing the box give the answer
// byDefault.
// The answer a question box gives to Enter, Space on its focused button and
// Escape: "No" for a question whose "Sí" changes something (undo), "Sí" where
// "No" would lose something (a game left in progress).
enum class QuestionDefault { No, Yes };
bool AskQuestion(const QString &text, QuestionDefault byDefault = QuestionDefault::No);

// Replaces the question box by a function that answers it (tests); an
// empty function restores the box. Returns the previous one.
using QuestionPresenter = std::function<bool(const QString &)>;
QuestionPresenter setQuestionPresenter(QuestionPresenter presenter);
