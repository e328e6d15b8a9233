// SPDX-License-Identifier: GPL-3.0-or-later
#include "Index.h"

#include "beep.h"
#include "facecolours.h"
#include "formscaler.h"
#include "framepacer.h"
#include "fullscreen.h"
#include "fullscreenview.h"
#include "gameface.h"
#include "labelpictures.h"
#include "labeltextfit.h"
#include "messagebox.h"
#include "movebuttons.h"
#include "ownpresets.h"
#include "presets.h"
#include "sound.h"
#include "tickdriver.h"
#include "timetext.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QStyle>

namespace {
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
} // namespace

TIndex::TIndex(Game &game, const GameFace &face, const TickDriver &ticks)
    : timer1(ticks.source(1))
    , timer2(ticks.source(2))
    , m_game(game)
    , m_face(face)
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

    // "Pantalla completa (F11)": without the menu bar, left by F11 or Escape.
    ui.deshacer->setShortcuts(QKeySequence::Undo);
    // Ctrl+Q, also where the desktop's Quit key is another or none (qt6ct).
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!quitKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        quitKeys.prepend(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui.Salir1->setShortcuts(quitKeys);
    // "Pausa" and "reanudar" at a key no player can have: Ctrl+P and Ctrl+R,
    // shown in the menu, and the Pause key for both (never both enabled).
    ui.Pausa2->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    ui.reanudar1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_Pause)});
    // From every window of the clock that is not modal (keyrouter.h).
    for (QAction *action : {ui.Pausa2, ui.reanudar1})
        action->setShortcutContext(Qt::ApplicationShortcut);
    m_fullScreen = new FullScreen(this, ui.pantallaCompleta);

    // The buttons show whether they take a press; the hands press them.
    new MoveButtons(ui.Image1, ui.start1, ui.Image2, ui.start2, this);
    // A move button acts when it goes down, as a clock's lever does: the time
    // it is held is not charged to the mover.
    connect(ui.start1, &QPushButton::pressed, this, &TIndex::Button2Click);
    connect(ui.start2, &QPushButton::pressed, this, &TIndex::start2Click);
    connect(ui.Configuracin1, &QAction::triggered, this, &TIndex::Configuracin1Click);
    connect(ui.Pausa2, &QAction::triggered, this, &TIndex::Pausa2Click);
    connect(ui.reanudar1, &QAction::triggered, this, &TIndex::reanudar1Click);
    connect(ui.Salir1, &QAction::triggered, this, &TIndex::Salir1Click);
    connect(ui.creditos, &QAction::triggered, this, &TIndex::creditosClick);
    connect(ui.deshacer, &QAction::triggered, this, &TIndex::undoClicked);
    connect(ui.ajustar, &QAction::triggered, this, &TIndex::adjustClicked);
    connect(ui.registro, &QAction::triggered, this, &TIndex::recordClicked);
    connect(ui.teclas, &QAction::triggered, this, &TIndex::keysWanted);
    // "Sonido", checked at start-up, turns the program's sounds off and on.
    connect(ui.sonido, &QAction::toggled, this, &setSoundsEnabled);
    setSoundsEnabled(ui.sonido->isChecked());

    // "Controles habituales": one item per preset.
    for (const Preset &preset : Preset::readyMade()) {
        QAction *item = ui.controles->addAction(preset.name);
        connect(item, &QAction::triggered, this, [this, &preset] { presetChosen(preset); });
    }
    // Then the players' own, and the commands that save and delete them.
    auto *own = new OwnPresets(m_game, ui.controles, this);
    connect(own, &OwnPresets::chosen, this, &TIndex::presetChosen);

    // Each face has its look for running from the start: raising one is a
    // property and a polish of that face alone, not a new style sheet for it
    // and its figures at every press.
    for (QGroupBox *box : {ui.GroupBox1, ui.GroupBox2})
        box->setStyleSheet(runningFaceStyle(palette()));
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
    // A long name or result is made smaller, never cut.
    for (QLabel *words : {ui.nombre1, ui.nombre2, ui.aviso})
        fit->add(words, LabelTextFit::Fitting::Text);
    // The face: the running clock raised and marked, the banner over the
    // clocks, each side's line under its clock.
    ui.aviso->hide();
    ui.aviso->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgba(255, 255, 255, 215); color: #101010; border: 2px solid #101010; }"));
    m_view = new FullScreenView(this, m_game, m_face);
    // The game starts with the names the form shows (" JUGADOR 1 ").
    m_game.setNames(ui.nombre1->text(), ui.nombre2->text());
    connectGame();
    FormCreate();
    showGameProgress();
    showFace();
    showSideLines();
    // The clocks in words from the start; the texts are the form's.
    writeClock(1, ui.tiempo1->text());
    writeClock(2, ui.tiempo2->text());
}

// The pacer, a child, outlives this class's part of the window: the hiding
// that QWidget's destructor does must not call back into it.
TIndex::~TIndex()
{
    disconnect(m_pacer, nullptr, this, nullptr);
}

// The game starts in its start-up values when it is made; the window shows
// them as the form has them ("60:00", "00", both flags lime, both buttons on).
void TIndex::FormCreate()
{
    showCommands();
}

void TIndex::connectGame()
{
    connect(&m_game, &Game::clockChanged, this, &TIndex::showClock);
    connect(&m_game, &Game::gameSetUp, this, &TIndex::showStart);
    connect(&m_game, &Game::turnChanged, this, &TIndex::showFlags);
    connect(&m_game, &Game::moveButtonsChanged, this, &TIndex::showMoveButtons);
    connect(&m_game, &Game::progressChanged, this, &TIndex::showGameProgress);
    connect(&m_game, &Game::wentLow, this, [] { playSound(SoundEvent::LowTime); });
    connect(&m_game, &Game::countdown, this, [] { playSound(SoundEvent::Countdown); });
    connect(&m_game, &Game::periodUsedUp, this, [] { playSound(SoundEvent::PeriodUsedUp); });
    connect(&m_game, &Game::flagFell, this, &TIndex::flagFall);
    connect(&m_game, &Game::notice, this, [](const QString &text) { ShowMessage(text); });
    connect(&m_game, &Game::runStateChanged, this, &TIndex::showCommands);
    connect(&m_game, &Game::runStateChanged, this, &TIndex::showGameProgress);
    connect(&m_game, &Game::canUndoChanged, this, &TIndex::showCommands);
    connect(&m_game, &Game::runningChanged, this, &TIndex::showFace);
    connect(&m_game, &Game::resultChanged, this, &TIndex::showFace);
    connect(&m_game, &Game::runStateChanged, this, &TIndex::showBanner);
    connect(&m_game, &Game::resultChanged, this, &TIndex::showBanner);
    connect(&m_face, &GameFace::sideLinesChanged, this, &TIndex::showSideLines);
    connect(&m_face, &GameFace::hundredthsShownChanged, this, [this] {
        showClock(1);
        showClock(2);
    });
    connect(&m_game, &Game::namesChanged, this, &TIndex::showNames);
}

// The clock labels change 100 times a second. Painting them opaque, in the
// colour their group box shows behind them, lets a tick repaint the label
// alone instead of the group box, the form and the window beneath it.
void TIndex::paintClocksOpaque()
{
    for (int n = 1; n <= 2; ++n) {
        QGroupBox *box = n == 1 ? ui.GroupBox1 : ui.GroupBox2;
        if (box->property("running").toBool())
            continue; // its ground is the running face's
        QImage behind(box->size(), QImage::Format_ARGB32_Premultiplied);
        box->render(&behind, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        m_stoppedGround[n - 1] = behind.pixelColor(ui.tiempo1->geometry().center());
    }
    showGround(1);
    showGround(2);
}

// The figures' labels in the ground of their face as it is now.
void TIndex::showGround(int n)
{
    QGroupBox *box = n == 1 ? ui.GroupBox1 : ui.GroupBox2;
    const QColor ground = groundOf(n);
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->autoFillBackground() && label->palette().color(QPalette::Window) == ground)
            continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, ground);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
}

QColor TIndex::groundOf(int n) const
{
    const QGroupBox *box = n == 1 ? ui.GroupBox1 : ui.GroupBox2;
    return box->property("running").toBool() ? FaceColours::runningGround(palette()) : m_stoppedGround[n - 1];
}

// A new palette or style reaches this window before its children: the faces
// are painted again once all of them have it.
void TIndex::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    const QEvent::Type type = event->type();
    if ((type == QEvent::StyleChange || type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange)
        && !m_palettePending) {
        m_palettePending = true;
        QMetaObject::invokeMethod(this, &TIndex::followPalette, Qt::QueuedConnection);
    }
}

// The faces in the desktop's scheme: the running face's look, the grounds
// and the figures' colours.
void TIndex::followPalette()
{
    m_palettePending = false;
    const QString style = runningFaceStyle(palette());
    for (QGroupBox *box : {ui.GroupBox1, ui.GroupBox2}) {
        if (box->styleSheet() != style)
            box->setStyleSheet(style);
    }
    paintClocksOpaque();
    showClockColour(1);
    showClockColour(2);
}

void TIndex::showMoveButtons()
{
    ui.start1->setEnabled(m_game.moveButtonEnabled(1));
    ui.start2->setEnabled(m_game.moveButtonEnabled(2));
}

// Each menu item is enabled while it acts.
void TIndex::showCommands()
{
    ui.Pausa2->setEnabled(m_game.canPause());
    ui.reanudar1->setEnabled(m_game.canResume());
    ui.deshacer->setEnabled(m_game.canUndo());
}

// A tick changes the hundredths at once; minutes and seconds change once a
// second. The clock label's text is built again only when its minutes or
// seconds changed, or when something else (the apply, the flag fall) has
// written the label since.
void TIndex::showClock(int n)
{
    QLabel *clock = n == 1 ? ui.tiempo1 : ui.tiempo2;
    ShownClock &shown = m_shownClock[n - 1];
    const int seconds = m_face.shownSeconds(n);
    if (seconds != shown.seconds || clock->text() != shown.text) {
        shown = {seconds, m_face.clockText(n)};
        writeClock(n, shown.text);
    }
    (n == 1 ? ui.centesimas1 : ui.centesimas2)->setText(m_face.hundredthsText(n));
    showClockColour(n);
    m_view->showClock(n);
    m_pacer->frame();
}

// The clock's text, and the same time in words as the label's name, which a
// screen reader reads when the clock takes the focus ("cinco minutos diez
// segundos", never "05:10"), and in its description, with whose clock it
// is. The hundredths' labels keep the one name the form gives them, so that
// a screen reader is not told of each hundredth.
void TIndex::writeClock(int n, const QString &text)
{
    QLabel *clock = n == 1 ? ui.tiempo1 : ui.tiempo2;
    const QString words = m_face.spokenClock(n);
    clock->setText(text);
    clock->setAccessibleName(words);
    clock->setAccessibleDescription(tr("Reloj del jugador %1: %2").arg(n).arg(words));
}

// The colour goes into the labels' palettes, keeping the background that
// paintClocksOpaque() gave them; the hundredths' pictures follow the palette.
// It is chosen with the ground as a pair (facecolours.h).
void TIndex::showClockColour(int n)
{
    QLabel *const labels[] = {n == 1 ? ui.tiempo1 : ui.tiempo2, n == 1 ? ui.centesimas1 : ui.centesimas2};
    const QColor ground = groundOf(n);
    const QColor colour = m_game.isLow(n) ? FaceColours::lowOn(ground)
                                          : FaceColours::readableOn(ground, palette().color(QPalette::WindowText));
    for (QLabel *label : labels) {
        if (label->palette().color(QPalette::WindowText) == colour)
            continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

void TIndex::Timer1Timer()
{
    m_game.tick(1);
}

void TIndex::timer2Timer()
{
    m_game.tick(2);
}

// The game has stopped both clocks and shows the fallen one at 00:00: the
// bell, then the winner, waiting in the message box; the game then sets the
// clocks back.
void TIndex::flagFall(int n)
{
    Beep();
    m_pacer->frame();
    // In full screen, beside the result and the times.
    if (m_view->isVisible())
        ShowMessage(GameFace::winnerMessage(n), [this](const QSize &box) { return m_view->messagePlace(box); });
    else
        ShowMessage(GameFace::winnerMessage(n));
}

// A new game: both clocks at their starting times as typed, hundredths "00".
void TIndex::showStart()
{
    writeClock(1, m_face.clockText(1));
    ui.centesimas1->setText(m_face.hundredthsText(1));
    writeClock(2, m_face.clockText(2));
    ui.centesimas2->setText(m_face.hundredthsText(2));
    showClockColour(1);
    showClockColour(2);
    m_view->showClock(1);
    m_view->showClock(2);
}

// The names as the configuration's OK set them.
void TIndex::showNames()
{
    ui.nombre1->setText(m_game.name(1));
    ui.nombre2->setText(m_game.name(2));
    showBanner();
    m_view->showSides();
}

// --- the face ------------------------------------------------------------------

QString TIndex::runningFaceStyle(const QPalette &palette)
{
    return QStringLiteral("QGroupBox[running=\"true\"] { background-color: %1; border: 5px solid %2; border-radius: 6px; }")
        .arg(FaceColours::runningGround(palette).name(), FaceColours::runningFrame(palette).name());
}

// The running clock's face is raised and marked "▶"; the fallen side of the
// game just ended is marked "✗"; the other face is as designed.
void TIndex::showFace()
{
    const int running = m_game.runningSide();
    for (int n = 1; n <= 2; ++n) {
        QGroupBox *box = n == 1 ? ui.GroupBox1 : ui.GroupBox2;
        if (box->property("running").toBool() != (n == running)) {
            box->setProperty("running", n == running);
            box->style()->unpolish(box);
            box->style()->polish(box);
            box->update();
            showGround(n);
            showClockColour(n);
        }
        QLabel *mark = n == 1 ? ui.marca1 : ui.marca2;
        mark->setText(m_face.mark(n));
        mark->setAccessibleName(m_face.markDescription(n));
    }
    m_view->showSides();
}

void TIndex::showBanner()
{
    const QString text = m_face.banner();
    if (ui.aviso->text() != text)
        ui.aviso->setText(text);
    ui.aviso->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        ui.aviso->raise();
    m_view->showSides();
}

void TIndex::showSideLines()
{
    for (int n = 1; n <= 2; ++n) {
        const QString text = m_face.sideLine(n);
        QLabel *line = n == 1 ? ui.estado1 : ui.estado2;
        if (line->text() != text)
            line->setText(text);
    }
    m_view->showSides();
}

void TIndex::Button2Click()
{
    m_game.pressButton(1);
}

void TIndex::start2Click()
{
    m_game.pressButton(2);
}

void TIndex::FormKeyPress(QChar key)
{
    m_game.typeKey(key.unicode());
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

void TIndex::toggleFullScreen()
{
    m_fullScreen->toggle();
}

void TIndex::Configuracin1Click()
{
    m_game.stopClocks();
    ShowMessage(tr("La partida será pausada"));
    Q_EMIT configurationWanted();
}

void TIndex::Pausa2Click()
{
    m_game.pause();
}

void TIndex::reanudar1Click()
{
    m_game.resume();
}

void TIndex::Salir1Click()
{
    close();
}

void TIndex::closeEvent(QCloseEvent *event)
{
    // Leaving ends every event loop, those of open message boxes included.
    m_game.stopClocks();
    event->accept();
    QCoreApplication::exit(0);
}

void TIndex::creditosClick()
{
    setEnabled(false);
    Q_EMIT aboutWanted();
}

// --- time control ------------------------------------------------------------

// The time control in force, "En pausa" while the game is paused, the moves.
void TIndex::showGameProgress()
{
    const QString text = m_face.statusLine();
    if (ui.jugadas->text() != text)
        ui.jugadas->setText(text);
}

void TIndex::presetChosen(const Preset &preset)
{
    m_game.stopClocks();
    Q_EMIT presetWanted(preset);
    Configuracin1Click();
}

// --- Corrections: undo, adjusting the times, the game's record -------------

// Red marks the side whose clock was started last, lime the other.
void TIndex::showFlags()
{
    const int turno = m_game.turn();
    ui.bandera1->setBrushColor(turno == 1 ? kRed : kLime);
    ui.bandera2->setBrushColor(turno == 2 ? kRed : kLime);
}

// Only in a paused game (the item is off while a clock runs): the players
// are asked first, and the game stays paused either way.
void TIndex::undoClicked()
{
    const Game::UndoPreview preview = m_game.undoPreview();
    if (preview.player == 0)
        return;
    const QString name = m_game.playerName(preview.player);
    if (AskQuestion(tr("¿Deshacer la jugada de %1? Su reloj volverá a %2.")
                        .arg(name, clockTimeText(preview.hundredths))))
        m_game.undo();
}

void TIndex::adjustClicked()
{
    if (!m_game.canAdjust()) {
        ShowMessage(tr("Con la bandera caída los tiempos no se ajustan: quedan como terminó la partida. "
                       "Una partida nueva empieza con OK en «Configuración»."));
        return;
    }
    m_game.stopClocks();
    Q_EMIT adjustWanted();
}

void TIndex::recordClicked()
{
    Q_EMIT recordWanted();
}
