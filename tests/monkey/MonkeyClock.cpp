/*
 * Keeps time as a count of milliseconds in now_, which moves on only in Wait and in a
 * processEvents call that has to wait for events. Both take the next due time from NextDueAfter,
 * and FireDueTimers then sends the timer events. A handler may start or stop timers and notifiers
 * during delivery, so the delivery loops look each one up again before its turn. The mutex guards
 * just the two flags set by wakeUp and interrupt; the timers, the notifiers and now_ are used
 * without it.
 */
#include "MonkeyClock.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <poll.h>
#include <vector>

void MonkeyClock::Wait(std::chrono::milliseconds pause)
{
    // The clock halts at each due time on the way. A timer of 30 ms started at 0 fires three times
    // in a pause of 100, at 30, 60 and 90; a single jump to 100 would fire it once.
    const qint64 until = now_ + pause.count();
    processEvents(QEventLoop::AllEvents);
    // A timer with interval 0 is due at now_ itself, so it is not found here. It fires once in
    // each processEvents call instead, which keeps this loop from standing still.
    while (const std::optional<qint64> next = NextDueAfter(now_)) {
        if (*next > until)
            break;
        now_ = *next;
        processEvents(QEventLoop::AllEvents);
    }
    now_ = until;
    // Posted events go out before timers within a round, so what the last timer handlers posted
    // needs this further round.
    processEvents(QEventLoop::AllEvents);
}

bool MonkeyClock::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    {
        const std::lock_guard lock(mutex_);
        // An interrupt from before this round must not cut short the wait at its end.
        interrupted_ = false;
    }
    emit awake();
    QCoreApplication::sendPostedEvents();
    bool done = QWindowSystemInterface::sendWindowSystemEvents(flags);
    // The call stands to the left of || so that it runs even when done is already true; otherwise
    // a stream of window events would hold back sockets and timers.
    if (!(flags & QEventLoop::ExcludeSocketNotifiers))
        done = ActivateSocketNotifiers() || done;
    if (!(flags & QEventLoop::X11ExcludeTimers))
        done = FireDueTimers() || done;
    if (done || !(flags & QEventLoop::WaitForMoreEvents))
        return done;

    // A loop of its own (a menu's, say) waits for something to happen: the
    // time passes on to the next timer, as it would while the learner
    // looks; without one, another thread may still post an event.
    emit aboutToBlock();
    if (const std::optional<qint64> next = NextDueAfter(now_)) {
        now_ = *next;
        return FireDueTimers();
    }
    // This wait is in real time and does not move now_. After 20 ms at most the calling loop gets
    // control back and can try again.
    WaitForWakeUp(std::chrono::milliseconds(20));
    return false;
}

bool MonkeyClock::FireDueTimers()
{
    // Each timer that is due fires once, the earliest first; one that a
    // handler starts meanwhile waits for the next round.
    std::vector<std::pair<std::pair<qint64, quint64>, int>> due;
    for (const auto& [id, timer] : timers_)
        if (timer.due <= now_)
            due.push_back({{timer.due, timer.order}, id});
    // Of two timers due at the same time, the one started first comes first, since order is unique
    // to each start.
    std::sort(due.begin(), due.end());
    const quint64 round = started_;
    for (const auto& [when, id] : due) {
        const auto timer = timers_.find(id);
        // A handler may have stopped this timer, or its id may already belong to a new one, whose
        // order is then above round.
        if (timer == timers_.end() || timer->second.order > round)
            continue;
        // Set before the event is sent: the handler may erase this entry, which ends the iterator,
        // or run a loop of its own, in which the timer must not still be due.
        timer->second.due = now_ + timer->second.interval;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(timer->second.object, &event);
    }
    return !due.empty();
}

bool MonkeyClock::ActivateSocketNotifiers()
{
    if (notifiers_.isEmpty())
        return false;
    std::vector<pollfd> fds;
    for (const QSocketNotifier* notifier : notifiers_) {
        const short events = notifier->type() == QSocketNotifier::Read    ? POLLIN
                             : notifier->type() == QSocketNotifier::Write ? POLLOUT
                                                                          : POLLPRI;
        fds.push_back({int(notifier->socket()), events, 0});
    }
    if (::poll(fds.data(), fds.size(), 0) <= 0)
        return false;
    // The copy keeps index i in step with fds while handlers add or remove notifiers.
    const QList<QSocketNotifier*> notifiers = notifiers_;
    bool activated = false;
    for (qsizetype i = 0; i < notifiers.size(); ++i) {
        if (!fds[size_t(i)].revents || !notifiers_.contains(notifiers[i]))
            continue;
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(notifiers[i], &event);
        activated = true;
    }
    return activated;
}

std::optional<qint64> MonkeyClock::NextDueAfter(qint64 time) const
{
    std::optional<qint64> next;
    for (const auto& [id, timer] : timers_)
        if (timer.due > time && (!next || timer.due < *next))
            next = timer.due;
    return next;
}

void MonkeyClock::WaitForWakeUp(std::chrono::milliseconds longest)
{
    std::unique_lock lock(mutex_);
    // A wake-up that came before the wait is still seen in wakeUp_, so it is not lost.
    woken_.wait_for(lock, longest, [this] { return wakeUp_ || interrupted_; });
    wakeUp_ = false;
}

void MonkeyClock::registerSocketNotifier(QSocketNotifier* notifier)
{
    notifiers_.append(notifier);
}

void MonkeyClock::unregisterSocketNotifier(QSocketNotifier* notifier)
{
    notifiers_.removeAll(notifier);
}

void MonkeyClock::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object)
{
    // Registering an id again replaces its entry, with a new due time and a new place in the
    // order.
    timers_[timerId] = {interval, timerType, object, now_ + interval, ++started_};
}

bool MonkeyClock::unregisterTimer(int timerId)
{
    return timers_.erase(timerId) > 0;
}

bool MonkeyClock::unregisterTimers(QObject* object)
{
    return std::erase_if(timers_, [object](const auto& entry) { return entry.second.object == object; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> MonkeyClock::registeredTimers(QObject* object) const
{
    QList<TimerInfo> list;
    for (const auto& [id, timer] : timers_)
        if (timer.object == object)
            list.append(TimerInfo(id, int(timer.interval), timer.type));
    return list;
}

int MonkeyClock::remainingTime(int timerId)
{
    const auto timer = timers_.find(timerId);
    // Gives -1 for an unknown id and 0 for a timer that is overdue.
    return timer == timers_.end() ? -1 : int(std::max<qint64>(0, timer->second.due - now_));
}

void MonkeyClock::wakeUp()
{
    const std::lock_guard lock(mutex_);
    wakeUp_ = true;
    woken_.notify_all();
}

void MonkeyClock::interrupt()
{
    const std::lock_guard lock(mutex_);
    interrupted_ = true;
    woken_.notify_all();
}
