// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The running copy's ear for copies started later in its play folder.
#include "ui/later_copies.h"

#include "app/single_copy.h"

#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace lumora::ui {

namespace {

// A later copy writes its handover at once and ends; one that has not within this time is stuck
// or stopped, and the game comes to the front with what has arrived.
constexpr int handoverTimeMs = 2000;
// Copies being read at once; one more is answered at once, without its handover.
constexpr std::size_t mostAskers = 8;

} // namespace

struct LaterCopies::Asker {
    QSocketNotifier* readable = nullptr; // both owned by the LaterCopies, deleted when done
    QTimer* deadline = nullptr;
    std::string received;
};

LaterCopies::LaterCopies(SingleCopy& guard) : guard_(guard)
{
    if (guard.requests() < 0)
        return;
    requests_ = std::make_unique<QSocketNotifier>(guard.requests(), QSocketNotifier::Read);
    connect(requests_.get(), &QSocketNotifier::activated, this, &LaterCopies::takeRequests);
}

LaterCopies::~LaterCopies()
{
    for (const auto& [socket, asker] : askers_)
        ::close(socket);
}

void LaterCopies::takeRequests()
{
    for (int socket; (socket = guard_.takeRequest()) >= 0;) {
        if (askers_.size() >= mostAskers) {
            ::close(socket);
            emit handedOver({});
            continue;
        }
        auto asker = std::make_unique<Asker>();
        asker->readable = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(asker->readable, &QSocketNotifier::activated, this,
                [this, socket] { read(socket); });
        asker->deadline = new QTimer(this);
        asker->deadline->setSingleShot(true);
        connect(asker->deadline, &QTimer::timeout, this, [this, socket] { finish(socket); });
        asker->deadline->start(handoverTimeMs);
        askers_[socket] = std::move(asker);
        read(socket); // it may all be there already
    }
}

void LaterCopies::read(int socket)
{
    const auto asker = askers_.find(socket);
    if (asker != askers_.end() && readHandover(socket, asker->second->received))
        finish(socket);
}

void LaterCopies::finish(int socket)
{
    auto done = askers_.extract(socket);
    if (done.empty())
        return;
    Asker& asker = *done.mapped();
    // Called from the notifier's or the timer's own signal: they go once it has returned, and
    // the notifier lets go of the socket before it is closed.
    asker.readable->setEnabled(false);
    asker.readable->deleteLater();
    asker.deadline->stop();
    asker.deadline->deleteLater();
    ::close(socket);
    emit handedOver(decodeHandover(asker.received));
}

} // namespace lumora::ui
