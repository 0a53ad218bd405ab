// Work that can take a while (reading a results folder of thousands of
// files on a share) done off the window's thread, so that the window stays
// responsive; its result is handed to the window on its own thread. A
// window that closes first stops the work and waits for it: the work holds
// only values of its own.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class Achtergrond final : public QObject
{
public:
    explicit Achtergrond(QObject* parent) : QObject(parent) {}
    ~Achtergrond() override { StopAlles(); }

    // Whether the work should go on; the work asks it now and then.
    using Doorgaan = std::function<bool()>;

    // Runs `werk` on a thread of its own, then `klaar` with its result on
    // the window's thread, unless the work was stopped meanwhile or the
    // receiver is gone.
    template <class Resultaat>
    void Start(QObject* ontvanger, std::function<Resultaat(const Doorgaan&)> werk,
               std::function<void(Resultaat)> klaar)
    {
        auto stop = std::make_shared<std::atomic_bool>(false);
        auto resultaat = std::make_shared<Resultaat>();
        QThread* draad = QThread::create([werk = std::move(werk), stop, resultaat] {
            *resultaat = werk([stop] { return !stop->load(); });
        });
        QObject::connect(draad, &QThread::finished, ontvanger,
                         [klaar = std::move(klaar), stop, resultaat] {
                             if (!stop->load())
                                 klaar(std::move(*resultaat));
                         });
        QObject::connect(draad, &QThread::finished, draad, &QObject::deleteLater);
        lopend_.push_back({draad, stop});
        std::erase_if(lopend_, [](const Lopend& l) { return l.draad.isNull(); });
        draad->start();
    }

    // Stops the work that runs and waits for it.
    void StopAlles()
    {
        for (Lopend& l : lopend_) {
            l.stop->store(true);
            if (l.draad)
                l.draad->wait();
        }
        lopend_.clear();
    }

private:
    struct Lopend
    {
        QPointer<QThread> draad;
        std::shared_ptr<std::atomic_bool> stop;
    };
    std::vector<Lopend> lopend_;
};
