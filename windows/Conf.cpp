// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conf.h"

#include "econverterror.h"
#include "externalbuttonswindow.h"
#include "fieldrefusal.h"
#include "forms.h"
#include "game.h"
#include "handleexception.h"
#include "messagebox.h"
#include "presets.h"
#include "screenfit.h"
#include "teclado.h"
#include "timetext.h"

#include <QButtonGroup>
#include <QMainWindow>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QShowEvent>

#include <algorithm>
#include <QStyle>

Tconfigurar::Tconfigurar(Game &game, Forms &forms)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_game(game)
    , m_forms(forms)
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

    // The delay modes in the list's order, each item holding its DelayMode.
    int item = 0;
    for (const DelayMode mode : {DelayMode::Fischer, DelayMode::Bronstein, DelayMode::SimpleDelay})
        ui.modo->setItemData(item++, QVariant::fromValue(mode));
    for (const FlagFallAction action : {FlagFallAction::ResetClocks, FlagFallAction::StopClocks})
        ui.alCaer->setItemData(static_cast<int>(action), QVariant::fromValue(action));
    connect(ui.usarinc, &QCheckBox::toggled, this, &Tconfigurar::usarincClick);
    connect(ui.cancelar, &QPushButton::clicked, this, &Tconfigurar::cancelarClick);
    connect(ui.aplicar, &QPushButton::clicked, this, &Tconfigurar::aplicarClick);

    // Time control.
    connect(ui.usaretapas, &QCheckBox::toggled, this, &Tconfigurar::usaretapasClick);
    connect(ui.resto2, &QCheckBox::toggled, this, &Tconfigurar::resto2Click);
    enableStageFields();
    setUpMethodFields();

    // A flag fall reads the time fields as they stand, applied or not.
    for (QLineEdit *field : {ui.minutos1, ui.segundos1, ui.minutos2, ui.segundos2})
        connect(field, &QLineEdit::textChanged, this, [this] { m_game.setConfiguredTimes(configuredTimes()); });
    m_game.setConfiguredTimes(configuredTimes());
    // The key window names the players as they are typed.
    for (QLineEdit *name : {ui.nombre1, ui.nombre2})
        connect(name, &QLineEdit::textChanged, this, [this] { Q_EMIT namesTyped(ui.nombre1->text(), ui.nombre2->text()); });
}

Game *Tconfigurar::game() const
{
    return &m_game;
}

ConfiguredTimes Tconfigurar::configuredTimes() const
{
    return {ui.minutos1->text(), ui.segundos1->text(), ui.minutos2->text(), ui.segundos2->text()};
}

void Tconfigurar::mouseClick()
{
    game()->setInputMode(InputMode::Mouse);
}

void Tconfigurar::tecladossClick()
{
    Forms::open(m_forms.Teclas);
}

void Tconfigurar::puertoClick()
{
    Forms::open(m_forms.externalButtons);
}

void Tconfigurar::usarincClick()
{
    const bool on = ui.usarinc->isChecked();
    game()->setIncrementOn(on);
    ui.valor->setEnabled(on);
}

void Tconfigurar::cancelarClick()
{
    if (m_beforePreset) {
        restoreForm(*m_beforePreset);
        m_beforePreset.reset();
    }
    hide();
    m_forms.mainWindow()->show();
}

void Tconfigurar::reject()
{
    cancelarClick();
}

void Tconfigurar::aplicarClick()
{
    guarded([this] { apply(); });
}

// The field of each refusal; the lists (the number of stages, the method
// that does not go with stages) are no field: their message is shown and
// the list given the focus.
void Tconfigurar::refuse(SetupField field, const QString &message)
{
    QLineEdit *const fields[] = {
        ui.minutos1, ui.minutos2, ui.segundos1, ui.segundos2,
        nullptr, ui.jugadas1, ui.jugadas2, ui.minutosEtapa2, ui.minutosEtapa3, ui.aviso1, ui.aviso2,
        nullptr, ui.segundosEtapa1, ui.segundosEtapa2, ui.segundosEtapa3, ui.periodos, ui.segundosPeriodo,
        ui.jugadasPeriodo, ui.minutosPeriodo,
        nullptr,
    };
    static_assert(std::size(fields) == std::size_t(SetupField::None) + 1, "a field for every refusal");
    if (QLineEdit *const refused = fields[std::size_t(field)]) {
        refuseField(refused, message);
        return;
    }
    ShowErrorMessage(message);
    if (field == SetupField::Overtime) {
        ui.opciones->setCurrentWidget(ui.tiempoExtra);
        ui.metodo->setFocus();
    }
}

// --- time control ----------------------------------------------------------

void Tconfigurar::usaretapasClick()
{
    enableStageFields();
}

void Tconfigurar::resto2Click()
{
    enableStageFields();
}

void Tconfigurar::enableStageFields()
{
    const bool stages = ui.usaretapas->isChecked();
    const bool third = stages && !ui.resto2->isChecked();
    for (QWidget *field : {static_cast<QWidget *>(ui.jugadas1), static_cast<QWidget *>(ui.minutosEtapa2),
                           static_cast<QWidget *>(ui.resto2)})
        field->setEnabled(stages);
    ui.jugadas2->setEnabled(third);
    ui.minutosEtapa3->setEnabled(third);
}

TimeControlTexts Tconfigurar::timeControlTexts() const
{
    TimeControlTexts texts;
    texts.delayMode = ui.modo->currentData().value<DelayMode>();
    texts.firstPressIncrement = ui.incPrimera->isChecked();
    texts.flagFall = ui.alCaer->currentData().value<FlagFallAction>();
    texts.stageCount = !ui.usaretapas->isChecked() ? 1 : ui.resto2->isChecked() ? 2 : 3;
    texts.stage1Moves = ui.jugadas1->text();
    texts.stage2Moves = ui.jugadas2->text();
    texts.stage2Minutes = ui.minutosEtapa2->text();
    texts.stage3Minutes = ui.minutosEtapa3->text();
    texts.warning1 = ui.aviso1->text();
    texts.warning2 = ui.aviso2->text();
    texts.countMainTime = ui.contarPrincipal->isChecked();
    return texts;
}

// What the fields hold, to be put back when a preset is cancelled.
struct Tconfigurar::FormState
{
    std::vector<std::pair<QLineEdit *, QString>> texts;
    std::vector<std::pair<QCheckBox *, bool>> checks;
    std::vector<std::pair<QComboBox *, int>> lists;
};

Tconfigurar::~Tconfigurar() = default;

Tconfigurar::FormState Tconfigurar::formState() const
{
    FormState form;
    for (QLineEdit *field : findChildren<QLineEdit *>())
        form.texts.emplace_back(field, field->text());
    for (QCheckBox *box : findChildren<QCheckBox *>())
        form.checks.emplace_back(box, box->isChecked());
    for (QComboBox *list : findChildren<QComboBox *>())
        form.lists.emplace_back(list, list->currentIndex());
    return form;
}

// Puts the fields back as they were, and "Usar incremento" in the game with
// its check box.
void Tconfigurar::restoreForm(const FormState &form)
{
    for (const auto &[field, text] : form.texts)
        field->setText(text);
    for (const auto &[box, checked] : form.checks) {
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    for (const auto &[list, index] : form.lists)
        list->setCurrentIndex(index);
    ui.valor->setEnabled(ui.usarinc->isChecked());
    enableStageFields();
    // A click on "Usar incremento" after the preset acted at once: undone too.
    game()->setIncrementOn(ui.usarinc->isChecked());
}

// A preset fills the fields only: even "Usar incremento", which acts at once
// when a person clicks it, waits for OK here, and Cancel puts every field
// back, so that the game is left exactly as it was.
void Tconfigurar::fillPreset(const Preset &preset)
{
    if (!m_beforePreset)
        m_beforePreset = std::make_unique<FormState>(formState());
    const Setup &setup = preset.setup;
    ui.minutos1->setText(QString::number(setup.time1.minutos));
    ui.segundos1->setText(twoDigitText(setup.time1.segundos));
    ui.minutos2->setText(QString::number(setup.time2.minutos));
    ui.segundos2->setText(twoDigitText(setup.time2.segundos));
    {
        const QSignalBlocker quiet(ui.usarinc);
        ui.usarinc->setChecked(setup.incrementOn);
    }
    ui.valor->setEnabled(ui.usarinc->isChecked());
    ui.valor->setText(QString::number(setup.increment));
    ui.incPrimera->setChecked(setup.control.firstPressIncrement);
    ui.modo->setCurrentIndex(ui.modo->findData(QVariant::fromValue(setup.control.delayMode)));
    const TimeControl &c = setup.control;
    ui.usaretapas->setChecked(c.stageCount > 1);
    if (c.stageCount > 1) {
        ui.resto2->setChecked(c.stageCount == 2);
        ui.jugadas1->setText(QString::number(c.stage1Moves));
        ui.minutosEtapa2->setText(QString::number(c.stage2Minutes));
        if (c.stageCount == 3) {
            ui.jugadas2->setText(QString::number(c.stage2Moves));
            ui.minutosEtapa3->setText(QString::number(c.stage3Minutes));
        }
    }
    fillMethod(setup.method);
    // An own control brings its warning and flag-fall choice; a ready-made
    // one leaves them as configured.
    if (preset.whole) {
        const auto warningText = [](int seconds) {
            return seconds == kAutomaticWarning ? QString() : QString::number(seconds);
        };
        ui.aviso1->setText(warningText(setup.warning.seconds1));
        ui.aviso2->setText(warningText(setup.warning.seconds2));
        ui.contarPrincipal->setChecked(setup.warning.countMainTime);
        ui.alCaer->setCurrentIndex(ui.alCaer->findData(QVariant::fromValue(c.flagFall)));
    }
}

// --- the set-up kept between runs ----------------------------------------------

namespace {
// The fields a person fills, not the parts Qt makes of them.
bool named(const QObject *field)
{
    return !field->objectName().isEmpty() && !field->objectName().startsWith(QLatin1String("qt_"));
}
} // namespace

QVariantMap Tconfigurar::setUpForm() const
{
    QVariantMap form;
    for (const QLineEdit *field : findChildren<QLineEdit *>())
        if (named(field))
            form.insert(field->objectName(), field->text());
    for (const QAbstractButton *box : findChildren<QAbstractButton *>())
        if (named(box) && box->isCheckable())
            form.insert(box->objectName(), box->isChecked());
    for (const QComboBox *list : findChildren<QComboBox *>())
        if (named(list))
            form.insert(list->objectName(), QString::number(list->currentIndex()));
    return form;
}

void Tconfigurar::fillSetUpForm(const QVariantMap &form, bool asPreset)
{
    if (asPreset && !m_beforePreset)
        m_beforePreset = std::make_unique<FormState>(formState());
    QRadioButton *choice = nullptr;
    for (auto it = form.constBegin(); it != form.constEnd(); ++it) {
        QObject *const field = findChild<QObject *>(it.key());
        if (!field || !named(field))
            continue;
        // A flag is true, false, "true" or "false"; anything else is no flag.
        const QString text = it.value().toString();
        const bool isFlag = text == QLatin1String("true") || text == QLatin1String("false");
        const bool flag = text == QLatin1String("true");
        if (auto *edit = qobject_cast<QLineEdit *>(field)) {
            edit->setText(text);
        } else if (auto *list = qobject_cast<QComboBox *>(field)) {
            bool ok = false;
            const int index = text.toInt(&ok);
            if (ok && index >= 0 && index < list->count())
                list->setCurrentIndex(index);
        } else if (auto *radio = qobject_cast<QRadioButton *>(field); radio && isFlag) {
            if (flag)
                choice = radio;
        } else if (auto *box = qobject_cast<QCheckBox *>(field); box && isFlag) {
            const QSignalBlocker quiet(box);
            box->setChecked(flag);
        }
    }
    ui.valor->setEnabled(ui.usarinc->isChecked());
    enableStageFields();
    enableMethodFields();
    if (choice && asPreset && !choice->isChecked()) {
        choice->setChecked(true); // acts as a click
    } else if (choice) {
        const QSignalBlocker quiet(choice);
        const QSignalBlocker quietGroup(choice->group());
        choice->setChecked(true);
    }
}

// ---------------------------------------------------------------------------

void Tconfigurar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    keepOnScreen(this);
}

void Tconfigurar::apply()
{
    // Everything is read and checked before anything changes (setup.h).
    const SetupCheck setUp = checkSetup({ui.valor->text(), configuredTimes(), ui.usarinc->isChecked(),
                                         timeControlTexts(), timingMethodTexts()});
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
    game()->setNames(ui.nombre1->text(), ui.nombre2->text());
    game()->applyConfiguration(applied);
    m_beforePreset.reset();
    hide();
    m_forms.mainWindow()->show();
    Q_EMIT setUpApplied();
}

// --- timing methods --------------------------------------------------------

namespace {
// The lists hold the modes and methods in DelayMode's and Overtime's order.
template<typename Enum>
Enum chosen(const QComboBox *list)
{
    return static_cast<Enum>(std::max(0, list->currentIndex()));
}
} // namespace

void Tconfigurar::setUpMethodFields()
{
    for (QComboBox *list : {ui.modoEtapa1, ui.modoEtapa2, ui.modoEtapa3, ui.metodo})
        connect(list, &QComboBox::currentIndexChanged, this, &Tconfigurar::enableMethodFields);
    connect(ui.usaretapas, &QCheckBox::toggled, this, &Tconfigurar::enableMethodFields);
    connect(ui.resto2, &QCheckBox::toggled, this, &Tconfigurar::enableMethodFields);
    enableMethodFields();
}

// A stage's mode with the stage; its seconds with a mode; the overtime's
// fields with their method.
void Tconfigurar::enableMethodFields()
{
    const bool stages = ui.usaretapas->isChecked();
    const bool third = stages && !ui.resto2->isChecked();
    ui.modoEtapa2->setEnabled(stages);
    ui.modoEtapa3->setEnabled(third);
    QComboBox *const modes[] = {ui.modoEtapa1, ui.modoEtapa2, ui.modoEtapa3};
    QLineEdit *const seconds[] = {ui.segundosEtapa1, ui.segundosEtapa2, ui.segundosEtapa3};
    for (int i = 0; i < 3; ++i)
        seconds[i]->setEnabled(modes[i]->isEnabled() && chosen<DelayMode>(modes[i]) != DelayMode::None);
    const Overtime overtime = chosen<Overtime>(ui.metodo);
    ui.periodos->setEnabled(overtime == Overtime::ByoYomi);
    ui.segundosPeriodo->setEnabled(overtime == Overtime::ByoYomi);
    ui.jugadasPeriodo->setEnabled(overtime == Overtime::Canadian);
    ui.minutosPeriodo->setEnabled(overtime == Overtime::Canadian);
}

TimingMethodTexts Tconfigurar::timingMethodTexts() const
{
    TimingMethodTexts texts;
    texts.stageModes = {chosen<DelayMode>(ui.modoEtapa1), chosen<DelayMode>(ui.modoEtapa2),
                        chosen<DelayMode>(ui.modoEtapa3)};
    texts.stageSeconds = {ui.segundosEtapa1->text(), ui.segundosEtapa2->text(), ui.segundosEtapa3->text()};
    texts.overtime = chosen<Overtime>(ui.metodo);
    texts.periods = ui.periodos->text();
    texts.periodSeconds = ui.segundosPeriodo->text();
    texts.canadianMoves = ui.jugadasPeriodo->text();
    texts.canadianMinutes = ui.minutosPeriodo->text();
    return texts;
}

void Tconfigurar::fillMethod(const TimingMethod &method)
{
    QComboBox *const modes[] = {ui.modoEtapa1, ui.modoEtapa2, ui.modoEtapa3};
    QLineEdit *const seconds[] = {ui.segundosEtapa1, ui.segundosEtapa2, ui.segundosEtapa3};
    for (std::size_t i = 0; i < 3; ++i) {
        modes[i]->setCurrentIndex(static_cast<int>(method.stageTiming[i].mode));
        seconds[i]->setText(QString::number(method.stageTiming[i].seconds));
    }
    ui.metodo->setCurrentIndex(static_cast<int>(method.overtime));
    if (method.overtime == Overtime::ByoYomi) {
        ui.periodos->setText(QString::number(method.periods));
        ui.segundosPeriodo->setText(QString::number(method.periodSeconds));
    }
    if (method.overtime == Overtime::Canadian) {
        ui.jugadasPeriodo->setText(QString::number(method.canadianMoves));
        ui.minutosPeriodo->setText(QString::number(method.canadianMinutes));
    }
    enableMethodFields();
}
