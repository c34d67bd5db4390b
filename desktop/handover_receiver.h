// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The running copy's ear for copies started later in its play folder: each one's handover is read
// as it arrives, without blocking the game, and announced once complete.
#pragma once

#include "desktop/handover.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class QSocketNotifier;
class QTimer;

namespace lumora::desktop {

class SingleCopy;

class HandoverReceiver final : public QObject {
    Q_OBJECT
public:
    // Listens on the guard's socket, when this copy is the first one in its folder.
    explicit HandoverReceiver(SingleCopy& guard);
    ~HandoverReceiver() override;

signals:
    // A later copy asked for the game to come to the front, handing over what it was given.
    void handedOver(const lumora::desktop::Handover& handover);

private:
    // A later copy's handover while it arrives.
    struct PendingHandover;

    void takeRequests();
    void read(int socket);
    void finish(int socket);

    SingleCopy& guard_;
    std::unique_ptr<QSocketNotifier> requests_;
    std::map<int, std::unique_ptr<PendingHandover>> pending_; // by socket
    std::uint64_t heard_ = 0; // counts the requests taken and the reads that brought something
};

} // namespace lumora::desktop
