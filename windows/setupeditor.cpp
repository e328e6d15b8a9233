// SPDX-License-Identifier: GPL-3.0-or-later
#include "setupeditor.h"

#include <QEvent>
#include <QTabBar>

#include <initializer_list>

namespace {

// Each item of a list holds its value, in the list's order.
template<typename Enum>
void holdValues(QComboBox *list, std::initializer_list<Enum> values)
{
    // Values are matched to the form's items by position alone, so a change in the order of a list
    // in the form needs the same change here. The assertion catches a different count, in debug
    // builds only, but not a different order.
    Q_ASSERT(list->count() == static_cast<int>(values.size()));
    int item = 0;
    for (const Enum value : values)
        list->setItemData(item++, QVariant::fromValue(value));
}

// With no item selected the data is empty and the result is the enum's zero value.
template<typename Enum>
Enum chosen(const QComboBox *list)
{
    return list->currentData().value<Enum>();
}

// Looks the item up by its value, never by its position. A value the list does not hold gives
// index -1, which clears the selection.
template<typename Enum>
void choose(QComboBox *list, Enum value)
{
    list->setCurrentIndex(list->findData(QVariant::fromValue(value)));
}

// The automatic warning is shown as an empty field; any other number is shown as it is, 30 as
// "30".
QString warningText(int seconds)
{
    return seconds == kAutomaticWarning ? QString() : QString::number(seconds);
}

} // namespace

// ui() sets the form's pointers to null before setupUi() runs. changeEvent relies on this, as it
// tests ui.opciones to tell whether the tabs exist yet.
SetupEditor::SetupEditor(QWidget *parent)
    : QWidget(parent)
    , ui()
{
    ui.setupUi(this);
    // This list has neither None nor CappedFischer, unlike the stages' lists below, which offer
    // all five modes.
    holdValues(ui.modo, {DelayMode::Fischer, DelayMode::Bronstein, DelayMode::SimpleDelay});
    for (QComboBox *list : {ui.modoEtapa1, ui.modoEtapa2, ui.modoEtapa3})
        holdValues(list, {DelayMode::None, DelayMode::Fischer, DelayMode::Bronstein, DelayMode::SimpleDelay,
                          DelayMode::CappedFischer});
    holdValues(ui.incInicio,
               {IncrementStart::BeforeEachMove, IncrementStart::AfterEachMove, IncrementStart::AlsoFirstPress});
    holdValues(ui.alCaer, {FlagFallAction::ResetClocks, FlagFallAction::StopClocks});
    holdValues(ui.metodo, {Overtime::None, Overtime::ByoYomi, Overtime::Canadian, Overtime::Hourglass, Overtime::CountUp});

    // Only the controls that enableFields() reads are connected. This comes after the lists are
    // filled, so that every value it reads is already in place.
    for (QComboBox *list : {ui.modoEtapa1, ui.modoEtapa2, ui.modoEtapa3, ui.metodo})
        connect(list, &QComboBox::currentIndexChanged, this, &SetupEditor::enableFields);
    for (QCheckBox *box : {ui.usaretapas, ui.resto2})
        connect(box, &QCheckBox::toggled, this, &SetupEditor::enableFields);
    // The signals report changes only, so the state the form starts with needs a call of its own.
    enableFields();
    fitTabTitles();
}

// The tabs' titles a little larger than the fields, and bold; scaled with
// the editor's font (formscaler.h).
void SetupEditor::fitTabTitles()
{
    // Starts from the editor's font, not the tab bar's, so repeated calls do not enlarge the
    // titles further.
    QFont titles = font();
    // An editor font of 8 points gives titles of 10, and one of 12 gives 15.
    titles.setPointSizeF(font().pointSizeF() * 10 / 8);
    titles.setBold(true);
    ui.opciones->tabBar()->setFont(titles);
}

// fitTabTitles() sets the font of the tab bar, not of the editor, so it does not bring this
// handler round again.
void SetupEditor::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && ui.opciones) // not while the form is set up
        fitTabTitles();
}

// Works out every enabled state afresh from the current choices, so it can be called at any time
// and in any number. It changes no text and no choice: a disabled field keeps what was typed.
void SetupEditor::enableFields()
{
    const bool stages = ui.usaretapas->isChecked();
    // With stages off neither later stage is open; with stages on, a checked resto2 opens the
    // second only, and an unchecked one opens the third too.
    const bool third = stages && !ui.resto2->isChecked();
    for (QWidget *field : std::initializer_list<QWidget *>{ui.jugadas1, ui.minutosEtapa2, ui.resto2, ui.modoEtapa2})
        field->setEnabled(stages);
    for (QWidget *field : std::initializer_list<QWidget *>{ui.jugadas2, ui.minutosEtapa3, ui.modoEtapa3})
        field->setEnabled(third);
    // The loop below asks whether each mode list is enabled, so the stages' lists must have been
    // set above first. The first stage's list is not switched here, as that stage is always
    // played.
    const QComboBox *const modes[] = {ui.modoEtapa1, ui.modoEtapa2, ui.modoEtapa3};
    QLineEdit *const seconds[] = {ui.segundosEtapa1, ui.segundosEtapa2, ui.segundosEtapa3};
    bool capped = false;
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        // A mode left chosen in a stage that is off does not count: with stages off, Fischer in
        // modoEtapa2 still leaves its seconds disabled.
        seconds[i]->setEnabled(modes[i]->isEnabled() && chosen<DelayMode>(modes[i]) != DelayMode::None);
        // One stage in play with CappedFischer is enough, as the cap is a single field for all
        // three.
        capped = capped || (modes[i]->isEnabled() && chosen<DelayMode>(modes[i]) == DelayMode::CappedFischer);
    }
    ui.topeMinutos->setEnabled(capped);
    const Overtime overtime = chosen<Overtime>(ui.metodo);
    // None, Hourglass and CountUp use none of these four fields, so they disable them all.
    ui.periodos->setEnabled(overtime == Overtime::ByoYomi);
    ui.segundosPeriodo->setEnabled(overtime == Overtime::ByoYomi);
    ui.jugadasPeriodo->setEnabled(overtime == Overtime::Canadian);
    ui.minutosPeriodo->setEnabled(overtime == Overtime::Canadian);
}

TimeControlTexts SetupEditor::timeControlTexts() const
{
    TimeControlTexts texts;
    texts.delayMode = chosen<DelayMode>(ui.modo);
    texts.incrementStart = chosen<IncrementStart>(ui.incInicio);
    texts.flagFall = chosen<FlagFallAction>(ui.alCaer);
    // Stages off gives 1 whatever resto2 says; stages on gives 2 when resto2 is checked and 3 when
    // it is not. The texts of unused stages are still copied below as typed.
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

TimingMethodTexts SetupEditor::timingMethodTexts() const
{
    TimingMethodTexts texts;
    texts.stageModes = {chosen<DelayMode>(ui.modoEtapa1), chosen<DelayMode>(ui.modoEtapa2),
                        chosen<DelayMode>(ui.modoEtapa3)};
    texts.stageSeconds = {ui.segundosEtapa1->text(), ui.segundosEtapa2->text(), ui.segundosEtapa3->text()};
    texts.capMinutes = ui.topeMinutos->text();
    texts.overtime = chosen<Overtime>(ui.metodo);
    texts.periods = ui.periodos->text();
    texts.periodSeconds = ui.segundosPeriodo->text();
    texts.canadianMoves = ui.jugadasPeriodo->text();
    texts.canadianMinutes = ui.minutosPeriodo->text();
    return texts;
}

SetupEditor::Texts SetupEditor::texts() const
{
    // resto2 is kept apart because a stage count of 1 does not tell whether it was checked.
    return {timeControlTexts(), timingMethodTexts(), ui.resto2->isChecked()};
}

// The reverse of texts(): it writes every field, used or not, so that earlier contents are fully
// replaced.
void SetupEditor::showTexts(const Texts &texts)
{
    const TimeControlTexts &c = texts.control;
    choose(ui.modo, c.delayMode);
    ui.usaretapas->setChecked(c.stageCount > 1);
    // Taken from restOfGame and not from the stage count, so the box comes back even when the
    // stages are off.
    ui.resto2->setChecked(texts.restOfGame);
    ui.jugadas1->setText(c.stage1Moves);
    ui.jugadas2->setText(c.stage2Moves);
    ui.minutosEtapa2->setText(c.stage2Minutes);
    ui.minutosEtapa3->setText(c.stage3Minutes);
    choose(ui.incInicio, c.incrementStart);
    ui.aviso1->setText(c.warning1);
    ui.aviso2->setText(c.warning2);
    ui.contarPrincipal->setChecked(c.countMainTime);
    choose(ui.alCaer, c.flagFall);

    const TimingMethodTexts &m = texts.method;
    QComboBox *const modes[] = {ui.modoEtapa1, ui.modoEtapa2, ui.modoEtapa3};
    QLineEdit *const seconds[] = {ui.segundosEtapa1, ui.segundosEtapa2, ui.segundosEtapa3};
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        choose(modes[i], m.stageModes[i]);
        seconds[i]->setText(m.stageSeconds[i]);
    }
    ui.topeMinutos->setText(m.capMinutes);
    choose(ui.metodo, m.overtime);
    ui.periodos->setText(m.periods);
    ui.segundosPeriodo->setText(m.periodSeconds);
    ui.jugadasPeriodo->setText(m.canadianMoves);
    ui.minutosPeriodo->setText(m.canadianMinutes);
    // Setting a control to the value it already has emits no signal, so the enabled states are
    // settled once more when everything is in place.
    enableFields();
}

void SetupEditor::showSetup(const Setup &setup, bool whole)
{
    const TimeControl &c = setup.control;
    choose(ui.incInicio, c.incrementStart);
    choose(ui.modo, c.delayMode);
    ui.usaretapas->setChecked(c.stageCount > 1);
    // With a single stage, resto2 and the later stages' texts stay as they were, ready if the
    // stages are switched on again.
    if (c.stageCount > 1) {
        ui.resto2->setChecked(c.stageCount == 2);
        ui.jugadas1->setText(QString::number(c.stage1Moves));
        ui.minutosEtapa2->setText(QString::number(c.stage2Minutes));
        if (c.stageCount == 3) {
            ui.jugadas2->setText(QString::number(c.stage2Moves));
            ui.minutosEtapa3->setText(QString::number(c.stage3Minutes));
        }
    }

    const TimingMethod &m = setup.method;
    QComboBox *const modes[] = {ui.modoEtapa1, ui.modoEtapa2, ui.modoEtapa3};
    QLineEdit *const seconds[] = {ui.segundosEtapa1, ui.segundosEtapa2, ui.segundosEtapa3};
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        choose(modes[i], m.stageTiming[i].mode);
        // Unlike the fields around it, this is written for all three stages, even those not played
        // or without a mode.
        seconds[i]->setText(QString::number(m.stageTiming[i].seconds));
    }
    // A cap of 0 is not written, so the field keeps its earlier text.
    if (m.capMinutes > 0)
        ui.topeMinutos->setText(QString::number(m.capMinutes));
    choose(ui.metodo, m.overtime);
    if (m.overtime == Overtime::ByoYomi) {
        ui.periodos->setText(QString::number(m.periods));
        ui.segundosPeriodo->setText(QString::number(m.periodSeconds));
    }
    if (m.overtime == Overtime::Canadian) {
        ui.jugadasPeriodo->setText(QString::number(m.canadianMoves));
        ui.minutosPeriodo->setText(QString::number(m.canadianMinutes));
    }

    // Without this part the warnings and the flag-fall choice on screen survive the change of
    // control.
    if (whole) {
        ui.aviso1->setText(warningText(setup.warning.seconds1));
        ui.aviso2->setText(warningText(setup.warning.seconds2));
        ui.contarPrincipal->setChecked(setup.warning.countMainTime);
        choose(ui.alCaer, c.flagFall);
    }
    enableFields();
}

// The result belongs to the editor and may be null, so it has to be tested before it is passed to
// focusField(). The switch has no default, which lets a compiler warn when a new SetupField is not
// handled.
QWidget *SetupEditor::field(SetupField field) const
{
    switch (field) {
    case SetupField::Stage1Moves: return ui.jugadas1;
    case SetupField::Stage2Moves: return ui.jugadas2;
    case SetupField::Stage2Minutes: return ui.minutosEtapa2;
    case SetupField::Stage3Minutes: return ui.minutosEtapa3;
    case SetupField::Warning1: return ui.aviso1;
    case SetupField::Warning2: return ui.aviso2;
    case SetupField::Overtime: return ui.metodo;
    case SetupField::StageSeconds1: return ui.segundosEtapa1;
    case SetupField::StageSeconds2: return ui.segundosEtapa2;
    case SetupField::StageSeconds3: return ui.segundosEtapa3;
    case SetupField::Periods: return ui.periodos;
    case SetupField::PeriodSeconds: return ui.segundosPeriodo;
    case SetupField::CanadianMoves: return ui.jugadasPeriodo;
    case SetupField::CanadianMinutes: return ui.minutosPeriodo;
    case SetupField::CapMinutes: return ui.topeMinutos;
    case SetupField::Minutos1:
    case SetupField::Minutos2:
    case SetupField::Segundos1:
    case SetupField::Segundos2:
    case SetupField::StageCount:
    case SetupField::None: return nullptr;
    }
    // Reached only by a value outside the enumeration.
    return nullptr;
}

// The field must not be null.
void SetupEditor::focusField(QWidget *field)
{
    for (int tab = 0; tab < ui.opciones->count(); ++tab) {
        // isAncestorOf() finds the field at any depth in a page. A field outside the tabs matches
        // none and leaves the current tab as it is.
        if (ui.opciones->widget(tab)->isAncestorOf(field))
            ui.opciones->setCurrentIndex(tab);
    }
    // Comes after the tab is changed, because a widget on a hidden page cannot take the focus at
    // once.
    field->setFocus();
}
