// SPDX-License-Identifier: GPL-3.0-or-later
#include "fullscreenview.h"

#include "facecolours.h"
#include "game.h"
#include "gameface.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The figures' type: narrow digits, so that the time can be tall.
QFont figuresFont(int pixelSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setBold(true);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

QFont textFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setBold(bold);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &description)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleDescription(description);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    // A click on any part of the half is the half's.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The halves stay halves whatever their texts: each text is fitted to
    // its half instead.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

FullScreenView::FullScreenView(QMainWindow *window, Game &game, const GameFace &face)
    : QWidget(window)
    , m_window(window)
    , m_game(game)
    , m_face(face)
{
    setObjectName(QStringLiteral("vistaCompleta"));
    setAutoFillBackground(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int n = 1; n <= 2; ++n) {
        Half &half = m_halves[n - 1];
        half.frame = new QFrame(this);
        half.frame->setObjectName(QStringLiteral("mitad%1").arg(n));
        half.frame->setAccessibleName(tr("Mitad del jugador %1").arg(n));
        auto *column = new QVBoxLayout(half.frame);
        column->setSpacing(0);
        half.name = makeLabel(half.frame, QStringLiteral("nombreCompleto%1").arg(n), tr("Nombre del jugador %1 en pantalla completa").arg(n));
        half.name->setWordWrap(true);
        half.mark = makeLabel(half.frame, QStringLiteral("marcaCompleta%1").arg(n), tr("Estado del reloj del jugador %1 en pantalla completa").arg(n));
        half.time = makeLabel(half.frame, QStringLiteral("tiempoCompleto%1").arg(n), tr("Tiempo del jugador %1 en pantalla completa").arg(n));
        half.hundredths = makeLabel(half.frame, QStringLiteral("centesimasCompletas%1").arg(n), QString());
        // Named once: a screen reader is not told of each hundredth.
        half.hundredths->setAccessibleName(tr("Centésimas del jugador %1 en pantalla completa").arg(n));
        half.line = makeLabel(half.frame, QStringLiteral("estadoCompleto%1").arg(n), tr("Prórroga y entrada del jugador %1 en pantalla completa").arg(n));
        column->addWidget(half.name);
        column->addWidget(half.mark);
        column->addStretch(1);
        column->addWidget(half.time);
        column->addWidget(half.hundredths);
        column->addStretch(1);
        column->addWidget(half.line);
        row->addWidget(half.frame, 1);
    }
    m_banner = makeLabel(this, QStringLiteral("avisoCompleto"), tr("Aviso de la partida en pantalla completa"));
    m_banner->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgba(255, 255, 255, 225); color: #101010; border: 4px solid #101010; }"));
    m_banner->hide();
    hide();
    window->installEventFilter(this);
}

// The view covers the window while it is in full screen, and only then.
void FullScreenView::followWindow()
{
    const bool full = m_window->isFullScreen();
    if (full) {
        setGeometry(m_window->rect());
        raise();
    }
    if (full == isVisible())
        return;
    setVisible(full);
    if (full) {
        showClock(1);
        showClock(2);
        showSides();
    }
}

bool FullScreenView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize))
        followWindow();
    return QWidget::eventFilter(watched, event);
}

void FullScreenView::showClock(int n)
{
    if (!isVisible())
        return;
    Half &half = m_halves[n - 1];
    const QString time = m_face.clockText(n);
    if (half.time->text() != time) {
        // In words for a screen reader, as in the window.
        const QString words = m_face.spokenClock(n);
        half.time->setText(time);
        half.time->setAccessibleName(words);
        half.time->setAccessibleDescription(tr("Tiempo del jugador %1 en pantalla completa: %2").arg(n).arg(words));
        if (half.time->text().size() != half.fittedLength)
            fitTime(n);
    }
    half.hundredths->setText(m_face.hundredthsText(n));
    showColours(n);
}

// Each text of the half readable on the half's ground; the figures red while
// low, as in the window (facecolours.h).
void FullScreenView::showColours(int n)
{
    const Half &half = m_halves[n - 1];
    const QColor ground = m_game.runningSide() == n ? FaceColours::runningGround(palette()) : palette().color(QPalette::Window);
    const QColor text = FaceColours::readableOn(ground, palette().color(QPalette::WindowText));
    const QColor figures = m_game.isLow(n) ? FaceColours::lowOn(ground) : text;
    const auto paint = [](QLabel *label, const QColor &colour) {
        if (label->palette().color(QPalette::WindowText) == colour)
            return;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    };
    for (QLabel *label : {half.name, half.mark, half.line})
        paint(label, text);
    for (QLabel *label : {half.time, half.hundredths})
        paint(label, figures);
}

// A new palette reaches the view before its children: the halves are
// painted again once all of them have it.
void FullScreenView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    const QEvent::Type type = event->type();
    if ((type == QEvent::PaletteChange || type == QEvent::ApplicationPaletteChange) && !m_palettePending) {
        m_palettePending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_palettePending = false;
                showSides();
                showClock(1);
                showClock(2);
            },
            Qt::QueuedConnection);
    }
}

void FullScreenView::showSides()
{
    if (!isVisible())
        return;
    const int border = std::max(4, height() / 60);
    for (int n = 1; n <= 2; ++n) {
        Half &half = m_halves[n - 1];
        const QString name = m_game.playerName(n);
        if (half.name->text() != name) {
            half.name->setText(name);
            fitName(n);
        }
        half.mark->setText(m_face.mark(n));
        half.mark->setAccessibleName(m_face.markDescription(n));
        half.line->setText(m_face.sideLine(n));
        const bool running = m_game.runningSide() == n;
        const QString style = running ? QStringLiteral("QFrame#mitad%1 { background-color: %3; border: %2px solid %4; }")
                                            .arg(n)
                                            .arg(border)
                                            .arg(FaceColours::runningGround(palette()).name(), FaceColours::runningFrame(palette()).name())
                                      : QStringLiteral("QFrame#mitad%1 { border: %2px solid palette(window); }").arg(n).arg(border);
        if (half.frame->styleSheet() != style)
            half.frame->setStyleSheet(style);
        showColours(n);
    }
    const QString banner = m_face.banner();
    m_banner->setText(banner);
    m_banner->setVisible(!banner.isEmpty());
    fitBanner();
}

// The largest type whose time fits the half's width, its digits at most
// half the screen's height. Every digit is measured as "0", so the size
// changes only with the number of figures ("9:59" to "10:00").
void FullScreenView::fitTime(int n)
{
    Half &half = m_halves[n - 1];
    const QString text = half.time->text();
    QString model = text;
    for (QChar &c : model) {
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    const int room = half.frame->width() - 2 * std::max(8, width() / 40);
    const int tallest = height() / 2;
    int low = 8, high = height();
    while (low < high) {
        const int size = (low + high + 1) / 2;
        const QFontMetrics metrics(figuresFont(size));
        if (metrics.horizontalAdvance(model) <= room && metrics.tightBoundingRect(QStringLiteral("0")).height() <= tallest)
            low = size;
        else
            high = size - 1;
    }
    half.time->setFont(figuresFont(low));
    half.hundredths->setFont(figuresFont(low * 2 / 5));
    // Hidden hundredths ("Opciones → Centésimas") keep the room of two
    // digits, so that the time stays where it is.
    const QMargins margins = half.hundredths->contentsMargins();
    half.hundredths->setMinimumHeight(
        QFontMetrics(half.hundredths->font()).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, QStringLiteral("00")).height()
        + margins.top() + margins.bottom());
    half.fittedLength = static_cast<int>(text.size());
}

// The name in type a tenth of the screen high, smaller while a word of it is
// wider than the half, and wrapped between words.
void FullScreenView::fitName(int n)
{
    Half &half = m_halves[n - 1];
    const int room = half.frame->width() - 2 * std::max(8, width() / 40);
    int size = std::max(8, height() / 10);
    const QStringList words = half.name->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto fits = [&](int pixels) {
        const QFontMetrics metrics(textFont(pixels, true));
        for (const QString &word : words) {
            if (metrics.horizontalAdvance(word) > room)
                return false;
        }
        return true;
    };
    while (size > 8 && !fits(size))
        --size;
    half.name->setFont(textFont(size, true));
    // The mark and the line keep their room when empty, so that both
    // halves' times stand at one height.
    half.mark->setFont(textFont(std::max(8, height() / 10), true));
    half.mark->setFixedHeight(QFontMetrics(half.mark->font()).height());
    half.line->setFont(textFont(std::max(8, height() / 28), false));
    half.line->setFixedHeight(2 * QFontMetrics(half.line->font()).lineSpacing());
    half.name->setMinimumHeight(QFontMetrics(half.name->font()).height());
}

void FullScreenView::fitBanner()
{
    if (!m_banner->isVisible())
        return;
    m_banner->setFont(textFont(std::max(8, height() / 14), true));
    m_banner->setWordWrap(true);
    const int w = width() * 4 / 5;
    const int text = m_banner->heightForWidth(w);
    const int wanted = std::min(height() / 2, text + height() / 20);
    // Never over the times: between the marks and the times, where it hides
    // neither; else below the times, over the lines under them; else over
    // the marks; else over the names and the marks, at the top.
    const Half &left = m_halves[0];
    const int marksTop = left.mark->mapTo(this, QPoint()).y();
    const int marksEnd = left.mark->mapTo(this, QPoint(0, left.mark->height())).y();
    int timesTop = height();
    int timesEnd = 0;
    for (const Half &half : m_halves) {
        for (const QLabel *figures : {half.time, half.hundredths}) {
            timesTop = std::min(timesTop, figures->mapTo(this, QPoint()).y());
            timesEnd = std::max(timesEnd, figures->mapTo(this, QPoint(0, figures->height())).y());
        }
    }
    // The banner in the band from `top` to `bottom`, as tall as it wants or
    // as the band allows; false when even its text does not fit there.
    int y = 0;
    int h = wanted;
    const auto within = [&](int top, int bottom) {
        if (bottom - top < text)
            return false;
        h = std::min(wanted, bottom - top);
        y = (top + bottom - h) / 2;
        return true;
    };
    if (!within(marksEnd, timesTop) && !within(timesEnd, height()) && !within(marksTop, timesTop))
        within(0, timesTop);
    m_banner->setGeometry((width() - w) / 2, y, w, h);
    m_banner->raise();
}

QPoint FullScreenView::messagePlace(const QSize &box) const
{
    // What the box must leave in sight: the result and both times.
    QRect kept;
    for (const QWidget *shown : {static_cast<const QWidget *>(m_banner), static_cast<const QWidget *>(m_halves[0].time),
                                 static_cast<const QWidget *>(m_halves[0].hundredths), static_cast<const QWidget *>(m_halves[1].time),
                                 static_cast<const QWidget *>(m_halves[1].hundredths)}) {
        if (shown->isVisible())
            kept |= QRect(shown->mapTo(this, QPoint(0, 0)), shown->size());
    }
    const int x = (width() - box.width()) / 2;
    int y = height() - box.height();
    if (kept.isNull())
        y = (height() - box.height()) / 2;
    else if (height() - kept.bottom() - 1 >= box.height())
        y = kept.bottom() + 1 + (height() - kept.bottom() - 1 - box.height()) / 2;
    else if (kept.top() >= box.height())
        y = (kept.top() - box.height()) / 2;
    return mapToGlobal(QPoint(x, std::max(0, y)));
}

void FullScreenView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The halves have their new widths once the layout has run.
    layout()->activate();
    for (int n = 1; n <= 2; ++n) {
        fitName(n);
        fitTime(n);
    }
    fitBanner();
}

void FullScreenView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int n = event->position().x() < width() / 2.0 ? 1 : 2;
    if (m_game.moveButtonEnabled(n))
        m_game.pressButton(n);
    event->accept();
}
