// SPDX-License-Identifier: GPL-3.0-or-later
// A chart of the time each move took, painted by the widget itself: one line
// of points per player (player 1 blue, player 2 orange) against the player's
// own move number, a legend with the players' names, and the time axis in
// seconds. It grows with the record: setRecord() after every change.
#pragma once

#include "gamerecord.h"

#include <QWidget>

#include <vector>

class MoveChart : public QWidget
{
    Q_OBJECT

public:
    explicit MoveChart(QWidget *parent = nullptr);

    void setRecord(const std::vector<RecordRow> &record);
    void setNames(const PlayerNames &names);

    // The points drawn for player n (1 or 2): one per completed move.
    int pointCount(int player) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Hundredths each move of player n took, in order.
    std::vector<int> m_used[2];
    PlayerNames m_names;
};
