// SPDX-License-Identifier: GPL-3.0-or-later
#include "movechart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Reduces the game record to one list of hundredths per player and draws both on shared axes.
// setRecord() and setNames() store what they are given and ask for a repaint only when it differs;
// paintEvent() then works everything out afresh from the lists, the names and the widget's size
// and palette. The time scale is settled first, since the left margin, the grid and the points
// depend on it.
const QColor kColours[2] = {QColor(31, 119, 180), QColor(230, 120, 20)};

// A step of the time axis that gives about four lines: 1, 2 or 5 times a
// power of ten, in seconds.
double axisStep(double maxSeconds)
{
    // A quarter of the range is rounded up to the next 1, 2 or 5 times a power of ten. For 12 s,
    // rough is 3 and power 1, so 5 is returned; for 37 s, rough is 9.25, no factor reaches it and
    // the last line gives 10. The minimum of 0.01 keeps log10 away from zero when there are no
    // moves.
    const double rough = std::max(maxSeconds, 0.01) / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

QString secondsLabel(double seconds)
{
    return MoveChart::tr("%1 s", "seconds on the chart's axis").arg(QLocale().toString(seconds, 'g', 4));
}

} // namespace

MoveChart::MoveChart(QWidget *parent)
    : QWidget(parent)
{
    // Qt then leaves the background uncleared, so paintEvent() has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Tiempo de cada jugada"));
    setAccessibleDescription(tr("Gráfico del tiempo que tomó cada jugada, en segundos, por número de jugada, "
                                "una línea por jugador"));
}

void MoveChart::setRecord(const std::vector<RecordRow> &record)
{
    // The moves that stand: an undo takes its move's point back.
    std::vector<int> used[2];
    for (const RecordRow &row : record) {
        if (row.player != 1 && row.player != 2)
            continue;
        std::vector<int> &points = used[row.player - 1];
        // Rows are replayed in order, so an undo drops the latest point its player still has. An
        // undo numbered 0 drops nothing, and neither does one that finds no point left.
        if (row.event == RecordEvent::Move)
            points.push_back(row.used);
        else if (row.event == RecordEvent::Undo && row.number > 0 && !points.empty())
            points.pop_back();
    }
    if (used[0] == m_used[0] && used[1] == m_used[1])
        return;
    m_used[0] = std::move(used[0]);
    m_used[1] = std::move(used[1]);
    update();
}

void MoveChart::setNames(const PlayerNames &names)
{
    if (names == m_names)
        return;
    m_names = names;
    update();
}

int MoveChart::pointCount(int player) const
{
    return player == 1 || player == 2 ? int(m_used[player - 1].size()) : 0;
}

QSize MoveChart::sizeHint() const
{
    return {520, 200};
}

QSize MoveChart::minimumSizeHint() const
{
    return {240, 140};
}

void MoveChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QFontMetrics metrics(font());
    const QColor text = palette().color(QPalette::Text);

    const int moves = int(std::max(m_used[0].size(), m_used[1].size()));
    int maxUsed = 0;
    for (const std::vector<int> &used : m_used) {
        for (int u : used)
            maxUsed = std::max(maxUsed, u);
    }
    const double step = axisStep(maxUsed / 100.0);
    // The range is rounded up to whole steps: 12 s with a step of 5 gives 15. With no moves it is
    // one step and not zero, as the heights below are divided by it.
    const double top = std::max(step, std::ceil(maxUsed / 100.0 / step) * step);

    // The legend on the first line, the plot below it.
    const int line = metrics.height();
    int x = metrics.horizontalAdvance(secondsLabel(top)) + 12;
    int legendX = x;
    for (int p = 0; p < 2; ++p) {
        painter.setPen(QPen(kColours[p], 2));
        painter.drawLine(legendX, line / 2 + 2, legendX + 16, line / 2 + 2);
        painter.setPen(text);
        const QString name = m_names[std::size_t(p)];
        painter.drawText(legendX + 20, metrics.ascent() + 2, name);
        legendX += 20 + metrics.horizontalAdvance(name) + 16;
    }
    const QRect plot(x, line + 8, width() - x - 10, height() - line - 8 - line - 8);
    if (plot.width() < 10 || plot.height() < 10)
        return;

    // Time lines and their seconds; move numbers along the bottom.
    const QColor grid = palette().color(QPalette::Mid);
    // Adding up steps gathers rounding error; the half step of slack still lets the line at top be
    // drawn.
    for (double s = 0; s <= top + step / 2; s += step) {
        const int y = plot.bottom() - int(std::lround(s / top * plot.height()));
        painter.setPen(QPen(grid, 0, s == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(text);
        const QString label = secondsLabel(s);
        painter.drawText(plot.left() - 6 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2, label);
    }
    const int lastMove = std::max(moves, 1);
    const auto xOf = [&](int move) { // move from 1
        // A lone move sits in the middle, which also avoids a division by zero. Of five moves, the
        // third lands at 2/4 of the width.
        return lastMove == 1 ? plot.left() + plot.width() / 2
                             : plot.left() + int(std::lround(double(move - 1) / (lastMove - 1) * plot.width()));
    };
    const auto yOf = [&](int used) { return plot.bottom() - used / 100.0 / top * plot.height(); };
    painter.setPen(text);
    // Leaves about 40 pixels or more to each number: 100 moves on a plot 400 pixels wide give a
    // step of 10, so 1, 11, 21 and so on are shown.
    const int labelEvery = std::max(1, int(std::ceil(lastMove / std::max(1.0, plot.width() / 40.0))));
    for (int move = 1; move <= lastMove; move += labelEvery) {
        const QString label = QString::number(move);
        painter.drawText(xOf(move) - metrics.horizontalAdvance(label) / 2, plot.bottom() + 4 + metrics.ascent(), label);
    }

    for (int p = 0; p < 2; ++p) {
        const std::vector<int> &used = m_used[p];
        if (used.empty())
            continue;
        QPainterPath path;
        for (std::size_t k = 0; k < used.size(); ++k) {
            const QPointF point(xOf(int(k) + 1), yOf(used[k]));
            if (k == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        painter.setPen(QPen(kColours[p], 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(kColours[p]);
        const qreal radius = used.size() > 60 ? 1.5 : 3;
        for (std::size_t k = 0; k < used.size(); ++k)
            painter.drawEllipse(QPointF(xOf(int(k) + 1), yOf(used[k])), radius, radius);
    }
}
