// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick.h"

#include "methodrun.h"
#include "progress.h"
#include "steps.h"
#include "timetext.h"

// Takes one hundredth off a clock held as minutes, seconds and hundredths, and sets the clocks up
// again or leaves them standing once a flag has fallen. A tick goes to methodTick if a timing
// method is used, else to the delay, and reaches the figures last. After a fall the caller chooses
// between resetAfterFlagFall and stopAfterFlagFall; both clear caida and keep the finished game's
// record.
TickResult tick(ClockState &state, int n)
{
    if (usesTimingMethod(state))
        return methodTick(state, n);
    if (tickTakenByDelay(state, n))
        return TickResult::Delayed;
    PlayerClock p = state.player(n);
    // Covers the step from 0:00.01 to zero as well as a clock already at zero, so the borrow below
    // always finds a second or a minute to take.
    if (p.minuto == 0 && p.segundo <= 0 && p.centesima <= 1) {
        p.segundo = 0;
        p.centesima = 0;
        p.caida = 1;
        return TickResult::FlagFell;
    }
    if (p.centesima > 0) {
        --p.centesima;
    } else {
        // Borrowing turns 0:05.00 into 0:04.99 and 1:00.00 into 0:59.99.
        p.centesima = 99;
        if (p.segundo > 0) {
            --p.segundo;
        } else {
            p.segundo = 59;
            --p.minuto;
        }
    }
    noteCountedTick(state, n);
    return TickResult::Counted;
}

QString winnerMessage(int fallenSide)
{
    return fallenSide == 1 ? QStringLiteral("El jugador 2 ha vencido")
                           : QStringLiteral("El jugador 1 ha vencido");
}

FlagFallReset resetAfterFlagFall(ClockState &state, int n, const ConfiguredTimes &texts)
{
    state.player(n).caida = 0;
    // startNewGame reads this flag to decide whether to empty the record.
    state.recordOfFinishedGame = true;

    const std::optional<StartingTime> time1 = readStartingTime(texts.minutos1, texts.segundos1);
    const std::optional<StartingTime> time2 = readStartingTime(texts.minutos2, texts.segundos2);
    if (time1 && time2) {
        state.setTime(1, *time1);
        state.setTime(2, *time2);
        startNewGame(state);
        return {texts.minutos1 + u':' + texts.segundos1, texts.minutos2 + u':' + texts.segundos2, false};
    }

    state.setTime(1, state.aplicado1);
    state.setTime(2, state.aplicado2);
    startNewGame(state);
    return {clockText(state.aplicado1), clockText(state.aplicado2), true};
}

void stopAfterFlagFall(ClockState &state, int n)
{
    state.player(n).caida = 0;
    state.recordOfFinishedGame = true;
    state.presses.clear();
    // Remembers who lost, as caida no longer tells.
    state.game.fallenSide = n;
}

QString unreadableTimesMessage(const ClockState &state)
{
    return QStringLiteral("Los tiempos de la configuración no son válidos. "
                          "Los relojes vuelven a los últimos tiempos aplicados: %1 y %2.")
        .arg(clockText(state.aplicado1), clockText(state.aplicado2));
}
