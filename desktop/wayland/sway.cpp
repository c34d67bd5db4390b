// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sway's IPC: a message is "i3-ipc", the payload's length and the message's type (each 32 bits
// in the machine's order), then the payload; the answer comes back the same way, in JSON.
#include "desktop/wayland/sway.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWindow>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace lumora::desktop::wayland::sway {

namespace {

// Finds one of this program's windows in sway's tree and has sway focus it, in two exchanges over
// one blocking connection. The tree comes first, because the focus command needs the container's
// id, which is searched for by process id and title. Each exchange sends a whole message and reads
// its whole answer before the next begins. A failure at any step comes back as an empty optional
// and ends as false, so the caller can go on to another way.
constexpr std::uint32_t RunCommand = 0;
constexpr std::uint32_t GetTree = 4;
constexpr char Magic[] = {'i', '3', '-', 'i', 'p', 'c'};
// Sway answers at once; a socket that does not is no sway to wait for.
constexpr suseconds_t AnswerWithinUs = 500'000;

// Holds the socket for the length of one focus call. A failed setup is not reported by the
// constructor: fd_ stays or becomes -1, and ask() then returns nothing.
class Connection {
public:
    Connection()
    {
        const QByteArray path = qgetenv("SWAYSOCK");
        sockaddr_un address{};
        // The length must be strictly less than the array, so that the zeroed address keeps a
        // terminating zero after the copied path: with Linux's 108 bytes, 107 is the longest path
        // taken.
        if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
            return;
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0)
            return;
        const timeval bound{0, AnswerWithinUs};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            // Without this the destructor would close the same descriptor number a second time.
            fd_ = -1;
        }
    }
    ~Connection()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Sway's answer to one message, or nothing when the socket fails or answers otherwise.
    std::optional<QJsonDocument> ask(std::uint32_t type, const QByteArray& payload)
    {
        if (fd_ < 0)
            return std::nullopt;
        // A request for the tree has no payload and is 14 bytes: the 6 of the magic, then length 0
        // and type 4.
        QByteArray message(Magic, sizeof Magic);
        const std::uint32_t header[] = {static_cast<std::uint32_t>(payload.size()), type};
        message.append(reinterpret_cast<const char*>(header), sizeof header);
        message.append(payload);
        if (!sendAll(message))
            return std::nullopt;
        const std::optional<QByteArray> answerHeader = receive(sizeof Magic + sizeof header);
        if (!answerHeader || std::memcmp(answerHeader->constData(), Magic, sizeof Magic) != 0)
            return std::nullopt;
        std::uint32_t answer[2];
        // The two numbers start at byte 6, which is not aligned for 32-bit reads, so they are
        // copied out.
        std::memcpy(answer, answerHeader->constData() + sizeof Magic, sizeof answer);
        if (answer[1] != type)
            return std::nullopt;
        const std::optional<QByteArray> body = receive(answer[0]);
        if (!body)
            return std::nullopt;
        QJsonParseError error{};
        QJsonDocument document = QJsonDocument::fromJson(*body, &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return document;
    }

private:
    bool sendAll(const QByteArray& bytes)
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t now = ::send(fd_, bytes.constData() + sent,
                                       static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            // A timeout or a closed peer ends the exchange here; MSG_NOSIGNAL turns a broken
            // connection into an error instead of a SIGPIPE that could end the program.
            if (now <= 0)
                return false;
            sent += now;
        }
        return true;
    }

    std::optional<QByteArray> receive(std::size_t size)
    {
        // A tree of a few windows is some kilobytes; one of many megabytes is no sway's.
        constexpr std::size_t Largest = std::size_t{64} * 1024 * 1024;
        // The size comes from the other end, so it is checked before memory is set aside for it.
        if (size > Largest)
            return std::nullopt;
        QByteArray bytes(static_cast<qsizetype>(size), '\0');
        for (std::size_t got = 0; got < size;) {
            const ssize_t now = ::recv(fd_, bytes.data() + got, size - got, 0);
            // Zero means the peer closed before the answer was complete. The time bound holds for
            // each recv, not for the whole answer.
            if (now <= 0)
                return std::nullopt;
            got += static_cast<std::size_t>(now);
        }
        return bytes;
    }

    int fd_ = -1;
};

// The container of a window of this program's titled `title`, anywhere in the tree.
std::optional<qint64> containerOf(const QJsonObject& node, const QString& title)
{
    // A node without a pid reads as 0, which is never this process's own. Where two windows share
    // a title, the first one met is taken.
    if (node.value(QLatin1String("pid")).toInteger() == ::getpid() &&
        node.value(QLatin1String("name")).toString() == title)
        return node.value(QLatin1String("id")).toInteger();
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValueRef child : node.value(QLatin1String(children)).toArray())
            if (std::optional<qint64> found = containerOf(child.toObject(), title))
                return found;
    }
    return std::nullopt;
}

} // namespace

bool focus(const QWindow& window)
{
    Connection sway;
    const std::optional<QJsonDocument> tree = sway.ask(GetTree, {});
    if (!tree)
        return false;
    const std::optional<qint64> container = containerOf(tree->object(), window.title());
    if (!container)
        return false;
    const std::optional<QJsonDocument> results =
        sway.ask(RunCommand, "[con_id=" + QByteArray::number(*container) + "] focus");
    // An answer that is not an array also reads as empty here; without this check the loop below
    // would find no refusal and report success.
    if (!results || results->array().isEmpty())
        return false;
    for (const QJsonValueRef result : results->array())
        if (!result.toObject().value(QLatin1String("success")).toBool())
            return false;
    return true;
}

} // namespace lumora::desktop::wayland::sway
