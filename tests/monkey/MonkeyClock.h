// The clock of the monkey's process. Qt's widgets keep time with timers: a
// tooltip comes up after a pause, a press soon after a double click in an
// edit box selects all of it, a scroll bar arrow that is held repeats, and
// the text cursor blinks. Under Qt's own event dispatcher those timers run
// on the wall clock, so that the same events sent on a busy machine and on
// an idle one can leave the window in different states. This dispatcher
// does the same work as Qt's, but its timers run on a clock of its own
// that moves on only when the monkey lets time pass between two events:
// a seed replays the same run to its last event, whatever the load.
#pragma once

#include <QAbstractEventDispatcher>
#include <QList>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

class MonkeyClock final : public QAbstractEventDispatcher
{
    Q_OBJECT

public:
    // Lets the given time pass: every timer that falls due meanwhile fires
    // at its time, in the order in which they fall due.
    void Wait(std::chrono::milliseconds pause);

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override;
    void interrupt() override;

private:
    struct Timer
    {
        qint64 interval;
        Qt::TimerType type;
        QObject* object;
        qint64 due;
        quint64 order;  // when it was last started, to break ties
    };

    bool FireDueTimers();
    bool ActivateSocketNotifiers();
    // The earliest time after the given one at which a timer falls due.
    std::optional<qint64> NextDueAfter(qint64 time) const;
    void WaitForWakeUp(std::chrono::milliseconds longest);

    std::map<int, Timer> timers_;
    QList<QSocketNotifier*> notifiers_;
    qint64 now_ = 0;
    quint64 started_ = 0;

    // Other threads may wake the main thread or tell it to stop waiting.
    std::mutex mutex_;
    std::condition_variable woken_;
    bool wakeUp_ = false;
    bool interrupted_ = false;
};
