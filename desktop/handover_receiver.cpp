// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The running copy's ear for copies started later in its play folder.
#include "desktop/handover_receiver.h"

#include "desktop/single_copy.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <unistd.h>

namespace lumora::desktop {

namespace {

// A later copy writes its handover at once and ends; one that has not within this time is stuck
// or stopped, and the game comes to the front with what has arrived.
constexpr int handoverTimeMs = 2000;
// Copies being read at once. A real later copy writes its handover as soon as it has connected,
// so when one more asks, the one that has been silent longest is given up, never the newcomer.
constexpr std::size_t mostPending = 8;

} // namespace

struct HandoverReceiver::PendingHandover {
    QSocketNotifier* readable = nullptr; // both owned by the receiver, deleted when done
    QTimer* deadline = nullptr;
    std::string received;
    // When it connected or last sent something, by the receiver's count.
    std::uint64_t lastHeard = 0;
};

HandoverReceiver::HandoverReceiver(SingleCopy& guard) : guard_(guard)
{
    if (guard.requests() < 0)
        return;
    requests_ = std::make_unique<QSocketNotifier>(guard.requests(), QSocketNotifier::Read);
    connect(requests_.get(), &QSocketNotifier::activated, this, &HandoverReceiver::takeRequests);
}

HandoverReceiver::~HandoverReceiver()
{
    for (const auto& [socket, handover] : pending_)
        ::close(socket);
}

void HandoverReceiver::takeRequests()
{
    for (int socket; (socket = guard_.takeRequest()) >= 0;) {
        if (pending_.size() >= mostPending)
            finish(std::min_element(pending_.begin(), pending_.end(),
                                    [](const auto& one, const auto& other) {
                                        return one.second->lastHeard < other.second->lastHeard;
                                    })
                       ->first);
        auto handover = std::make_unique<PendingHandover>();
        handover->lastHeard = ++heard_;
        handover->readable = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(handover->readable, &QSocketNotifier::activated, this,
                [this, socket] { read(socket); });
        handover->deadline = new QTimer(this);
        handover->deadline->setSingleShot(true);
        connect(handover->deadline, &QTimer::timeout, this, [this, socket] { finish(socket); });
        handover->deadline->start(handoverTimeMs);
        pending_[socket] = std::move(handover);
        read(socket); // it may all be there already
    }
}

void HandoverReceiver::read(int socket)
{
    const auto handover = pending_.find(socket);
    if (handover == pending_.end())
        return;
    PendingHandover& pending = *handover->second;
    const std::size_t before = pending.received.size();
    const bool ended = readHandover(socket, pending.received);
    if (pending.received.size() != before)
        pending.lastHeard = ++heard_;
    if (ended)
        finish(socket);
}

void HandoverReceiver::finish(int socket)
{
    auto done = pending_.extract(socket);
    if (done.empty())
        return;
    PendingHandover& handover = *done.mapped();
    // Called from the notifier's or the timer's own signal: they go once it has returned, and
    // the notifier lets go of the socket before it is closed.
    handover.readable->setEnabled(false);
    handover.readable->deleteLater();
    handover.deadline->stop();
    handover.deadline->deleteLater();
    ::close(socket);
    emit handedOver(decodeHandover(handover.received));
}

} // namespace lumora::desktop
