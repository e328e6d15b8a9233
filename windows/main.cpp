// SPDX-License-Identifier: GPL-3.0-or-later
#include "main.h"

#include "Conf.h"
#include "ajustar.h"
#include "beep.h"
#include "formscaler.h"
#include "framepacer.h"
#include "game.h"
#include "labelpictures.h"
#include "labeltextfit.h"
#include "forms.h"
#include "messagebox.h"
#include "move.h"
#include "plata.h"
#include "presets.h"
#include "registro.h"
#include "sound.h"
#include "threadedtimer.h"
#include "tick.h"
#include "timetext.h"
#include "undo.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>

namespace {
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
} // namespace

TIndex::TIndex(Forms &forms)
    : m_forms(forms)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    move(192, 109);
    // The clock labels have a fixed size: a new text in a label whose size
    // may change asks its group box to be laid out again, 100 times a second.
    for (QLabel *label : {ui.tiempo1, ui.centesimas1, ui.tiempo2, ui.centesimas2})
        label->setFixedSize(label->size());
    // The form is designed for the window's size less its menu bar.
    m_scaler = new FormScaler(ui.centralwidget, size() - QSize(0, ui.MainMenu1->sizeHint().height()));

    auto *fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("pantallaCompleta"));
    fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    fullScreen->setShortcutContext(Qt::WindowShortcut);
    connect(fullScreen, &QAction::triggered, this, &TIndex::toggleFullScreen);
    addAction(fullScreen);

    const auto makeTimer = [this](const char *name) {
        auto *source = new TThreadedTimer(this);
        source->setObjectName(QLatin1String(name));
        source->setInterval(10);
        source->setThreadPriority(QThread::TimeCriticalPriority);
        return source;
    };
    timer1 = makeTimer("timer1");
    timer2 = makeTimer("timer2");
    connect(timer1, &TThreadedTimer::OnTimer, this, &TIndex::Timer1Timer);
    connect(timer2, &TThreadedTimer::OnTimer, this, &TIndex::timer2Timer);

    connect(ui.start1, &QPushButton::clicked, this, &TIndex::Button2Click);
    connect(ui.start2, &QPushButton::clicked, this, &TIndex::start2Click);
    connect(ui.Configuracin1, &QAction::triggered, this, &TIndex::Configuracin1Click);
    connect(ui.Pausa2, &QAction::triggered, this, &TIndex::Pausa2Click);
    connect(ui.reanudar1, &QAction::triggered, this, &TIndex::reanudar1Click);
    connect(ui.Salir1, &QAction::triggered, this, &TIndex::Salir1Click);
    connect(ui.creditos, &QAction::triggered, this, &TIndex::creditosClick);
    connect(ui.deshacer, &QAction::triggered, this, &TIndex::deshacerClick);
    connect(ui.ajustar, &QAction::triggered, this, &TIndex::ajustarClick);
    connect(ui.registro, &QAction::triggered, this, &TIndex::registroClick);
    // "Sonido", checked at start-up, turns the program's sounds off and on.
    connect(ui.sonido, &QAction::toggled, this, &setSoundsEnabled);
    setSoundsEnabled(ui.sonido->isChecked());

    // "Controles habituales": one item per preset.
    for (const Preset &preset : presets()) {
        QAction *item = ui.controles->addAction(preset.name);
        connect(item, &QAction::triggered, this, [this, &preset] { controlHabitualClick(preset); });
    }

    paintClocksOpaque();
    // A running clock counts 100 hundredths a second; the screen shows at
    // most one frame in each 1/60 s, so the window paints once a frame.
    m_pacer = new FramePacer(this);
    // The hundredths show one of a hundred texts: each is drawn once and
    // then painted as a picture.
    auto *pictures = new LabelPictures(this);
    pictures->add(ui.centesimas1);
    pictures->add(ui.centesimas2);
    // A clock of 100 minutes or more ("120:00") is wider than its label.
    auto *fit = new LabelTextFit(this);
    fit->add(ui.tiempo1);
    fit->add(ui.tiempo2);
    FormCreate();
}

TIndex::~TIndex() = default;

void TIndex::FormCreate()
{
    estado.initialise();
}

// The clock labels change 100 times a second. Painting them opaque, in the
// colour their group box shows behind them, lets a tick repaint the label
// alone instead of the group box, the form and the window beneath it.
void TIndex::paintClocksOpaque()
{
    for (QGroupBox *box : {ui.GroupBox1, ui.GroupBox2}) {
        QImage behind(box->size(), QImage::Format_ARGB32_Premultiplied);
        box->render(&behind, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        for (QLabel *label : box->findChildren<QLabel *>()) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, behind.pixelColor(label->geometry().center()));
            label->setPalette(palette);
            label->setAutoFillBackground(true);
        }
    }
}

void TIndex::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        paintClocksOpaque();
        showClockColour(1);
        showClockColour(2);
    }
}

TThreadedTimer *TIndex::timer(int n) const
{
    return n == 1 ? timer1 : timer2;
}

// A tick changes the hundredths at once; minutes and seconds change once a
// second. The clock label's text is built again only when its minutes or
// seconds changed, or when something else (the apply, the flag fall) has
// written the label since.
void TIndex::showClock(int n)
{
    QLabel *clock = n == 1 ? ui.tiempo1 : ui.tiempo2;
    ShownClock &shown = m_shownClock[n - 1];
    const PlayerClock p = estado.player(n);
    if (p.minuto != shown.minuto || p.segundo != shown.segundo || clock->text() != shown.text) {
        shown = {p.minuto, p.segundo, clockText(estado, n)};
        clock->setText(shown.text);
    }
    (n == 1 ? ui.centesimas1 : ui.centesimas2)->setText(hundredthsText(estado, n));
    showClockColour(n);
}

// The colour goes into the labels' palettes, keeping the background that
// paintClocksOpaque() gave them; the hundredths' pictures follow the palette.
void TIndex::showClockColour(int n)
{
    QLabel *const labels[] = {n == 1 ? ui.tiempo1 : ui.tiempo2, n == 1 ? ui.centesimas1 : ui.centesimas2};
    const QColor colour = isLow(estado, n) ? kRed : (n == 1 ? ui.GroupBox1 : ui.GroupBox2)->palette().color(QPalette::WindowText);
    for (QLabel *label : labels) {
        if (label->palette().color(QPalette::WindowText) == colour)
            continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

void TIndex::stopClocks()
{
    timer1->setEnabled(false);
    timer2->setEnabled(false);
}

void TIndex::Timer1Timer()
{
    onTick(1);
}

void TIndex::timer2Timer()
{
    onTick(2);
}

void TIndex::onTick(int n)
{
    const TickResult result = tick(estado, n);
    if (result == TickResult::FlagFell) {
        timer(n)->setEnabled(false);
        timer(3 - n)->setEnabled(false);
        Beep();
    } else if (tickWentLow(estado, n)) {
        playSound(SoundEvent::LowTime);
    }
    showClock(n);
    if (result == TickResult::Delayed || m_delayShown)
        showGameProgress();
    m_pacer->frame();
    if (result == TickResult::FlagFell)
        flagFall(n);
}

void TIndex::flagFall(int n)
{
    ShowMessage(winnerMessage(n));
    const FlagFallReset reset = resetAfterFlagFall(estado, n, m_forms.configurar->configuredTimes());
    showStart(reset.tiempo1, reset.tiempo2);
    if (reset.fellBack)
        ShowMessage(unreadableTimesMessage(estado));
}

void TIndex::showStart(const QString &tiempo1, const QString &tiempo2,
                       const std::optional<std::pair<QString, QString>> &nombres)
{
    if (nombres) {
        ui.nombre1->setText(nombres->first);
        ui.nombre2->setText(nombres->second);
    }
    newSchedule();
    ui.tiempo1->setText(tiempo1);
    ui.centesimas1->setText(QStringLiteral("00"));
    ui.tiempo2->setText(tiempo2);
    ui.centesimas2->setText(QStringLiteral("00"));
    showGameProgress();
    showClockColour(1);
    showClockColour(2);
    recordChanged();
}

void TIndex::newSchedule()
{
    timer1->forgetPhase();
    timer2->forgetPhase();
}

void TIndex::showMove(const MoveResult &result)
{
    if (!result.moved)
        return;
    const int running = runningSide(estado);
    showFlags();
    if (result.refreshTiempo1)
        ui.tiempo1->setText(clockText(estado, 1));
    if (result.refreshTiempo2)
        ui.tiempo2->setText(clockText(estado, 2));
    if (result.refreshCentesimas1)
        ui.centesimas1->setText(hundredthsText(estado, 1));
    if (result.refreshCentesimas2)
        ui.centesimas2->setText(hundredthsText(estado, 2));
    showGameProgress();
    timer(3 - running)->setEnabled(false);
    timer(running)->setEnabled(true);
    showClockColour(1);
    showClockColour(2);
    recordChanged();
}

void TIndex::Button2Click()
{
    showMove(completeMoveByButton(estado, 1));
    ui.start1->setEnabled(false);
    ui.start2->setEnabled(true);
}

void TIndex::start2Click()
{
    showMove(completeMoveByButton(estado, 2));
    ui.start1->setEnabled(true);
    ui.start2->setEnabled(false);
}

void TIndex::FormKeyPress(QChar key)
{
    showMove(completeMoveByKey(estado, key.unicode()));
}

void TIndex::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        FormKeyPress(text.at(0));
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TIndex::setStartButtonsEnabled(bool enabled)
{
    ui.start1->setEnabled(enabled);
    ui.start2->setEnabled(enabled);
}

void TIndex::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TIndex::Configuracin1Click()
{
    stopClocks();
    ShowMessage(QStringLiteral("La partida será pausada"));
    m_forms.configurar->show();
    m_forms.configurar->raise();
    m_forms.configurar->activateWindow();
}

void TIndex::Pausa2Click()
{
    stopClocks();
    setStartButtonsEnabled(false);
}

void TIndex::reanudar1Click()
{
    if (estado.turno != 1 && estado.turno != 2)
        return;
    timer(estado.turno)->setEnabled(true);
    setStartButtonsEnabled(true);
}

void TIndex::Salir1Click()
{
    close();
}

void TIndex::closeEvent(QCloseEvent *event)
{
    // Leaving ends every event loop, those of open message boxes included.
    stopClocks();
    event->accept();
    QCoreApplication::exit(0);
}

void TIndex::creditosClick()
{
    setEnabled(false);
    m_forms.laplata->show();
    m_forms.laplata->raise();
    m_forms.laplata->activateWindow();
}

// --- time control ------------------------------------------------------------

void TIndex::showGameProgress()
{
    const QString text = statusText(estado);
    if (ui.jugadas->text() != text)
        ui.jugadas->setText(text);
    m_delayShown = (estado.turno == 1 || estado.turno == 2) && delayRunning(estado, estado.turno);
}

void TIndex::controlHabitualClick(const Preset &preset)
{
    stopClocks();
    m_forms.configurar->fillPreset(preset);
    Configuracin1Click();
}

// --- Corrections: undo, adjusting the times, the game's record -------------

bool TIndex::gamePaused() const
{
    return gameStarted(estado) && !timer1->isEnabled() && !timer2->isEnabled();
}

void TIndex::showClocks()
{
    for (int n : {1, 2}) {
        (n == 1 ? ui.tiempo1 : ui.tiempo2)->setText(clockText(estado, n));
        showClock(n);
    }
    showFlags();
    showGameProgress();
}

// Red marks the side whose clock was started last, lime the other.
void TIndex::showFlags()
{
    const int running = runningSide(estado);
    ui.bandera1->setBrushColor(running == 1 ? kRed : kLime);
    ui.bandera2->setBrushColor(running == 2 ? kRed : kLime);
}

void TIndex::recordChanged()
{
    if (m_forms.registro)
        m_forms.registro->refresh();
}

// The game is as before the last press: the clock that ran then runs again
// (unless the game is paused: it stays paused), and its move button is the
// one that takes a click; with none running both do. In key mode the
// buttons are left as they are. A pause by "Pausa" (both buttons off) keeps
// them off until "reanudar".
void TIndex::deshacerClick()
{
    if (!canUndo(estado))
        return;
    const bool paused = gamePaused();
    const bool buttonsPaused = paused && !ui.start1->isEnabled() && !ui.start2->isEnabled();
    const UndoResult result = undoLastPress(estado);
    if (!result.undone)
        return;
    const int running = result.running;
    stopClocks();
    if (running != 0 && !paused && !result.flagFell)
        timer(running)->setEnabled(true);
    if (estado.modoTeclado == 0 && !(buttonsPaused && running != 0)) {
        ui.start1->setEnabled(running != 2);
        ui.start2->setEnabled(running != 1);
    }
    if (result.flagFell)
        Beep();
    else if (result.wentLow)
        playSound(SoundEvent::LowTime);
    showClocks();
    recordChanged();
    m_pacer->frame();
    if (result.flagFell)
        flagFall(running);
}

void TIndex::ajustarClick()
{
    stopClocks();
    m_forms.ajustar->showFor(estado);
}

void TIndex::registroClick()
{
    m_forms.registro->show();
    m_forms.registro->raise();
    m_forms.registro->activateWindow();
}
