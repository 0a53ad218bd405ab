// Work that can take a while (reading a results folder of thousands of
// files on a share) done off the window's thread, so that the window stays
// responsive. It runs in a pool of threads of its own, and reaches the
// window through Qt's futures: its result on the window's thread, and how
// far it is, which Qt passes on a few times a second at most (and always
// the last step), however often the work says it. A window that closes
// first stops the work and waits for it: the work holds only values of its
// own.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <functional>
#include <memory>

class Achtergrond final : public QObject
{
public:
    explicit Achtergrond(QObject* parent) : QObject(parent) {}
    ~Achtergrond() override { StopAlles(); }

    // Runs `werk` in the pool, then `klaar` with its result on the window's
    // thread, unless the work was stopped meanwhile or the receiver is
    // gone. The work asks its promise whether it was stopped
    // (isCanceled()) and may tell it how far it is (setProgressRange(),
    // setProgressValue()); the watcher that is returned says so to the
    // window.
    template <class Resultaat>
    QFutureWatcher<Resultaat>* Start(QObject* ontvanger, std::function<Resultaat(QPromise<Resultaat>&)> werk,
                                     std::function<void(Resultaat)> klaar)
    {
        // Shared: the pool takes a copy of the task, and a promise cannot
        // be copied.
        auto belofte = std::make_shared<QPromise<Resultaat>>();
        auto* wachter = new QFutureWatcher<Resultaat>(this);
        QObject::connect(wachter, &QFutureWatcherBase::finished, ontvanger, [wachter, klaar = std::move(klaar)] {
            QFuture<Resultaat> uitkomst = wachter->future();
            wachter->deleteLater();
            if (!uitkomst.isCanceled() && uitkomst.resultCount() > 0)
                klaar(uitkomst.takeResult());
        });
        wachter->setFuture(belofte->future());
        pool_.start([belofte, werk = std::move(werk)] {
            belofte->start();
            belofte->addResult(werk(*belofte));
            belofte->finish();
        });
        return wachter;
    }

    // Stops the work that runs and waits for it; nothing of it reaches the
    // window after.
    void StopAlles()
    {
        const QList<QFutureWatcherBase*> wachters = findChildren<QFutureWatcherBase*>(Qt::FindDirectChildrenOnly);
        for (QFutureWatcherBase* wachter : wachters)
            wachter->cancel();
        pool_.waitForDone();
        qDeleteAll(wachters);
    }

private:
    QThreadPool pool_;
};
