// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conf.h"

#include "econverterror.h"
#include "fieldrefusal.h"
#include "game.h"
#include "handleexception.h"
#include "messagebox.h"
#include "presets.h"
#include "screenfit.h"
#include "timetext.h"

#include <QButtonGroup>
#include <QMainWindow>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QShowEvent>

#include <QStyle>

#include <utility>

Tconfigurar::Tconfigurar(Game &game)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_game(game)
{
    ui.setupUi(this);
    move(202, 101);
    ui.aplicar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    // The input choices: a choice's handler runs when it becomes the selected one.
    using Handler = void (Tconfigurar::*)();
    static constexpr Handler kChoices[] = {&Tconfigurar::mouseClick, &Tconfigurar::tecladossClick,
                                           &Tconfigurar::puertoClick};
    auto *inputChoices = new QButtonGroup(this);
    inputChoices->addButton(ui.mouse, 0);
    inputChoices->addButton(ui.tecladoss, 1);
    inputChoices->addButton(ui.puerto, 2);
    connect(inputChoices, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            (this->*kChoices[id])();
    });

    connect(ui.usarinc, &QCheckBox::toggled, this, &Tconfigurar::usarincClick);
    connect(ui.cancelar, &QPushButton::clicked, this, &Tconfigurar::cancelarClick);
    connect(ui.aplicar, &QPushButton::clicked, this, &Tconfigurar::aplicarClick);

    // A flag fall reads the time fields as they stand, applied or not.
    for (QLineEdit *field : {ui.minutos1, ui.segundos1, ui.minutos2, ui.segundos2})
        connect(field, &QLineEdit::textChanged, this, [this] { m_game.setConfiguredTimes(configuredTimes()); });
    m_game.setConfiguredTimes(configuredTimes());
    // The key window names the players as they are typed.
    for (QLineEdit *name : {ui.nombre1, ui.nombre2})
        connect(name, &QLineEdit::textChanged, this, [this] { Q_EMIT namesTyped(ui.nombre1->text(), ui.nombre2->text()); });
}

ConfiguredTimes Tconfigurar::configuredTimes() const
{
    return {ui.minutos1->text(), ui.segundos1->text(), ui.minutos2->text(), ui.segundos2->text()};
}

void Tconfigurar::mouseClick()
{
    m_game.setInputMode(InputMode::Mouse);
}

void Tconfigurar::tecladossClick()
{
    Q_EMIT keysWanted();
}

void Tconfigurar::puertoClick()
{
    Q_EMIT externalButtonsWanted();
}

void Tconfigurar::usarincClick()
{
    const bool on = ui.usarinc->isChecked();
    m_game.setIncrementOn(on);
    ui.valor->setEnabled(on);
}

void Tconfigurar::cancelarClick()
{
    if (m_beforePreset) {
        showFields(*m_beforePreset);
        m_beforePreset.reset();
    }
    hide();
    Q_EMIT mainWindowWanted();
}

void Tconfigurar::reject()
{
    cancelarClick();
}

void Tconfigurar::aplicarClick()
{
    guarded([this] { apply(); });
}

// The field of each refusal: the times here, the rest in the editor. The
// lists (the method that does not go with stages) are no typed field: their
// message is shown and the list given the focus.
void Tconfigurar::refuse(SetupField field, const QString &message)
{
    QWidget *refused = ui.editor->field(field);
    const std::pair<SetupField, QLineEdit *> times[] = {{SetupField::Minutos1, ui.minutos1},
                                                        {SetupField::Minutos2, ui.minutos2},
                                                        {SetupField::Segundos1, ui.segundos1},
                                                        {SetupField::Segundos2, ui.segundos2}};
    for (const auto &[timeField, edit] : times) {
        if (field == timeField)
            refused = edit;
    }
    if (auto *typed = qobject_cast<QLineEdit *>(refused)) {
        refuseField(typed, message);
        return;
    }
    ShowErrorMessage(message);
    if (refused)
        ui.editor->focusField(refused);
}

// --- the set-up ----------------------------------------------------------------

Tconfigurar::~Tconfigurar() = default;

SetupTexts Tconfigurar::setupTexts() const
{
    return {ui.valor->text(), configuredTimes(), ui.usarinc->isChecked(), ui.editor->timeControlTexts(),
            ui.editor->timingMethodTexts()};
}

void Tconfigurar::showIncrementOn(bool on)
{
    {
        const QSignalBlocker quiet(ui.usarinc);
        ui.usarinc->setChecked(on);
    }
    ui.valor->setEnabled(on);
}

void Tconfigurar::showSetup(const Setup &setup, bool whole)
{
    ui.minutos1->setText(QString::number(setup.time1.minutos));
    ui.segundos1->setText(twoDigitText(setup.time1.segundos));
    ui.minutos2->setText(QString::number(setup.time2.minutos));
    ui.segundos2->setText(twoDigitText(setup.time2.segundos));
    showIncrementOn(setup.incrementOn);
    ui.valor->setText(QString::number(setup.increment));
    ui.editor->showSetup(setup, whole);
}

Tconfigurar::ShownFields Tconfigurar::shownFields() const
{
    return {ui.nombre1->text(), ui.nombre2->text(), configuredTimes(), ui.valor->text(), ui.usarinc->isChecked(),
            ui.editor->texts()};
}

// Puts the fields back as they were, and "Usar incremento" in the game with
// its check box: a click on it after the preset acted at once.
void Tconfigurar::showFields(const ShownFields &fields)
{
    ui.nombre1->setText(fields.name1);
    ui.nombre2->setText(fields.name2);
    ui.minutos1->setText(fields.times.minutos1);
    ui.segundos1->setText(fields.times.segundos1);
    ui.minutos2->setText(fields.times.minutos2);
    ui.segundos2->setText(fields.times.segundos2);
    ui.valor->setText(fields.increment);
    showIncrementOn(fields.incrementOn);
    ui.editor->showTexts(fields.editor);
    m_game.setIncrementOn(fields.incrementOn);
}

void Tconfigurar::keepFieldsForCancel()
{
    if (!m_beforePreset)
        m_beforePreset = shownFields();
}

// A preset fills the fields only: even "Usar incremento", which acts at once
// when a person clicks it, waits for OK here, and Cancel puts every field
// back, so that the game is left exactly as it was. An own control brings
// its warning and flag-fall choice; a ready-made one leaves them as
// configured.
void Tconfigurar::fillPreset(const Preset &preset)
{
    keepFieldsForCancel();
    showSetup(preset.setup, preset.whole);
}

// --- the set-up kept between runs ----------------------------------------------

Tconfigurar::ShownSetUp Tconfigurar::shownSetUp() const
{
    ShownSetUp shown;
    const SetupCheck check = Setup::check(setupTexts());
    if (check.accepted)
        shown.setup = check.setup;
    shown.names = {ui.nombre1->text(), ui.nombre2->text()};
    shown.input = ui.puerto->isChecked()    ? InputMode::ExternalButtons
                : ui.tecladoss->isChecked() ? InputMode::Keys
                                            : InputMode::Mouse;
    return shown;
}

void Tconfigurar::showKeptSetUp(const KeptSetUp &kept, bool asPreset)
{
    if (asPreset)
        keepFieldsForCancel();
    showSetup(kept.setup, true);
    // The minutes as the OK that applied them left them.
    ui.minutos1->setText(minutesText(kept.setup.time1.minutos));
    ui.minutos2->setText(minutesText(kept.setup.time2.minutos));
    ui.nombre1->setText(kept.names[0]);
    ui.nombre2->setText(kept.names[1]);
    QRadioButton *const choices[] = {ui.mouse, ui.tecladoss, ui.puerto};
    QRadioButton *const choice = choices[std::size_t(kept.input)];
    if (asPreset && kept.input == InputMode::Keys) {
        // The keys came with the set-up: the key window's OK is done here,
        // without opening it over the clock.
        const QSignalBlocker quietGroup(choice->group());
        choice->setChecked(true);
        m_game.setInputMode(InputMode::Keys);
    } else if (asPreset && !choice->isChecked()) {
        choice->setChecked(true); // acts as a click
    } else {
        const QSignalBlocker quiet(choice);
        const QSignalBlocker quietGroup(choice->group());
        choice->setChecked(true);
    }
}

// ---------------------------------------------------------------------------

void Tconfigurar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A game in progress ends with OK: said beside the buttons.
    const Game::RunState state = m_game.runState();
    ui.partidaNueva->setVisible(state == Game::RunState::Running || state == Game::RunState::Paused);
    keepOnScreen(this);
}

void Tconfigurar::apply()
{
    // Everything is read and checked before anything changes (setup.h).
    const SetupCheck setUp = Setup::check(setupTexts());
    const ConfigurationCheck &check = setUp.reading;
    if (!check.incrementMessage.isEmpty()) {
        ShowMessage(check.incrementMessage);
        ui.valor->setText(QStringLiteral("0"));
    }
    // The leading zeros put in (the other fields are left untouched).
    const auto show = [](QLineEdit *field, const QString &text) {
        if (field->text() != text)
            field->setText(text);
    };
    show(ui.minutos1, check.texts.minutos1);
    show(ui.minutos2, check.texts.minutos2);
    show(ui.segundos1, check.texts.segundos1);
    show(ui.segundos2, check.texts.segundos2);
    if (check.verdict == ConfigurationCheck::Verdict::Unreadable)
        throw EConvertError(check.message); // shown by the default error handling
    if (!setUp.accepted) {
        refuse(setUp.refused, setUp.message);
        return;
    }

    GameSetup applied;
    applied.setup = setUp.setup;
    applied.shown1 = check.texts.minutos1 + u':' + check.texts.segundos1;
    applied.shown2 = check.texts.minutos2 + u':' + check.texts.segundos2;
    m_game.setNames(ui.nombre1->text(), ui.nombre2->text());
    m_game.applyConfiguration(applied);
    m_beforePreset.reset();
    hide();
    Q_EMIT mainWindowWanted();
    Q_EMIT setUpApplied();
}
