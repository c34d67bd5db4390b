// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sway headless as a player's desktop, and its IPC: a message is "i3-ipc", the payload's length
// and the message's type (each 32 bits in the machine's order), then the payload; the answer
// comes back the same way, JSON.
#include "sway.h"

#include "support/unprivileged_user.h"

#include <nlohmann/json.hpp>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace lumora::window {

namespace {

// Starts a private headless sway and lets a test inspect and steer it. The constructor writes a
// configuration, launches the process and waits for one line naming two sockets: the Wayland one
// feeds the input object, the IPC one serves the queries and commands. Each query goes through
// ask, which opens a connection of its own, and the window list is rebuilt from sway's tree on
// each call, so no window state is kept between calls. Sway's files live in one temporary folder,
// which must outlast the process.
constexpr int RunCommand = 0;
constexpr int GetTree = 4;
constexpr char Magic[] = {'i', '3', '-', 'i', 'p', 'c'};

// The player's own desktop as a new user has it, with no key bound: the test's keys all go to
// the windows. Once ready, sway's first program tells the test where it listens.
std::string configuration(int readyFd)
{
    // The descriptor goes into the text as a number, so 7 gives ">&7". The shell that sway runs
    // must therefore have the pipe open under that same number, which is why the constructor lists
    // it in keepOpen.
    return "output HEADLESS-1 resolution " + std::to_string(Sway::Width) + "x" +
           std::to_string(Sway::Height) + " position 0 0\n"
           "xwayland disable\n"
           "exec echo \"$WAYLAND_DISPLAY $SWAYSOCK\" >&" + std::to_string(readyFd) + "\n";
}

void sendAll(int fd, const std::string& bytes)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL turns a write to a closed socket into an error return; otherwise SIGPIPE
        // would end the whole test program.
        const ssize_t now = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (now <= 0)
            throw std::runtime_error("sway's IPC socket closed");
        sent += static_cast<std::size_t>(now);
    }
}

std::string receive(int fd, std::size_t size)
{
    std::string bytes(size, '\0');
    // A stream socket may deliver less than asked: a 14-byte header can come as 6 bytes and then
    // 8. A size of zero returns an empty string without touching the socket.
    for (std::size_t got = 0; got < size;) {
        const ssize_t now = ::recv(fd, bytes.data() + got, size - got, 0);
        if (now <= 0)
            throw std::runtime_error("sway's IPC socket closed");
        got += static_cast<std::size_t>(now);
    }
    return bytes;
}

// Walks the tree: the views of every workspace, tiled before floating, each list in sway's
// order, which for the floating ones is their stacking from the bottom.
void collect(const nlohmann::json& node, bool floating, std::vector<SwayWindow>& found)
{
    // Outputs, workspaces and plain containers fail this test; they are walked but not listed.
    if (node.contains("pid") && node.value("shell", "") != "") {
        SwayWindow window;
        window.id = node["id"].get<long>();
        window.pid = node["pid"].get<int>();
        // A view without a title has a null name, on which get would throw.
        window.title = node["name"].is_string() ? node["name"].get<std::string>() : "";
        window.shell = node["shell"].get<std::string>();
        window.floating = floating;
        window.focused = node["focused"].get<bool>();
        window.urgent = node["urgent"].get<bool>();
        const nlohmann::json& outer = node["rect"];
        const nlohmann::json& inner = node["window_rect"];
        // window_rect is relative to rect: an outer x of 100 and an inner x of 2 put the content
        // at 102. The size comes from the inner rectangle alone, so borders do not count.
        window.left = outer["x"].get<int>() + inner["x"].get<int>();
        window.top = outer["y"].get<int>() + inner["y"].get<int>();
        window.width = inner["width"].get<int>();
        window.height = inner["height"].get<int>();
        found.push_back(window);
    }
    // The flag is passed down, so a view tiled inside a floating container still counts as
    // floating.
    for (const nlohmann::json& child : node["nodes"])
        collect(child, floating, found);
    int place = 0;
    for (const nlohmann::json& child : node["floating_nodes"]) {
        const std::size_t before = found.size();
        collect(child, true, found);
        // The views under one floating container share its place: a container with two views
        // followed by one with a single view gives 0, 0, 1.
        for (std::size_t i = before; i < found.size(); ++i)
            found[i].stackingPlace = place;
        ++place;
    }
}

} // namespace

Sway::Sway() : folder_(makeTemporaryFolder())
{
    std::filesystem::create_directory(folder_ / "runtime");
    std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all);
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("pipe failed");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is handed over and sway reads it.
    std::ofstream(folder_ / "config") << configuration(pipe[1]);
    if (::geteuid() == 0)
        testing::handOver(folder_, testing::nobody());

    ChildProcess::Options options;
    options.asPlayer = true;
    options.keepOpen = {pipe[1]};
    // Sway starts in its own folder: the test's, in the build, may be out of the player's reach.
    options.folder = folder_.string();
    options.output = (folder_ / "sway.log").string();
    // The headless backend needs no screen, pixman draws without a GPU, and sway may start with no
    // input devices present.
    options.env = {{"HOME", folder_.string()}, {"XDG_RUNTIME_DIR", (folder_ / "runtime").string()},
                   {"XDG_CONFIG_HOME", (folder_ / "config-home").string()},
                   {"WLR_BACKENDS", "headless"}, {"WLR_LIBINPUT_NO_DEVICES", "1"},
                   {"WLR_RENDERER", "pixman"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    sway_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"sway", "--config", (folder_ / "config").string()}, options);
    ::close(pipe[1]);
    // The test's own write end is closed by now, so the read can meet end of file if sway ends
    // without writing.
    std::istringstream ready(readReadyLine(pipe[0], "sway"));
    ready >> waylandDisplay_ >> ipcSocket_;
    if (waylandDisplay_.empty() || ipcSocket_.empty())
        throw std::runtime_error("sway did not say where it listens");
    input_ = std::make_unique<WaylandInput>((folder_ / "runtime" / waylandDisplay_).string(),
                                            Width, Height);
}

Sway::~Sway()
{
    // The input object is a client of sway's socket, so it goes before the process, and the folder
    // goes last.
    input_.reset();
    sway_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// The caller has to remove this folder; the destructor deletes only sway's own.
std::filesystem::path Sway::makePlayerFolder() const
{
    std::filesystem::path folder = makeTemporaryFolder();
    if (::geteuid() == 0)
        testing::handOver(folder, testing::nobody());
    return folder;
}

std::map<std::string, std::string> Sway::sessionEnvironment() const
{
    return {{"WAYLAND_DISPLAY", waylandDisplay_}, {"SWAYSOCK", ipcSocket_},
            {"XDG_RUNTIME_DIR", (folder_ / "runtime").string()},
            {"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
}

nlohmann::json Sway::ask(int type, const std::string& payload) const
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and its last byte is never written, so the path stays terminated.
    std::strncpy(address.sun_path, ipcSocket_.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw std::runtime_error("cannot reach sway's IPC socket");
    }
    try {
        std::string message(Magic, sizeof Magic);
        // The length counts the payload alone: a 5-byte command makes a message of 6 + 8 + 5 = 19
        // bytes.
        const std::uint32_t header[] = {static_cast<std::uint32_t>(payload.size()),
                                        static_cast<std::uint32_t>(type)};
        message.append(reinterpret_cast<const char*>(header), sizeof header);
        sendAll(fd, message + payload);
        const std::string answerHeader = receive(fd, sizeof Magic + sizeof header);
        std::uint32_t answer[2];
        // The numbers start at offset 6, which is not aligned for 32-bit reads, hence the copy.
        // The first is the length of the body still to be read.
        std::memcpy(answer, answerHeader.data() + sizeof Magic, sizeof answer);
        const std::string body = receive(fd, answer[0]);
        ::close(fd);
        return nlohmann::json::parse(body);
    } catch (...) {
        ::close(fd);
        throw;
    }
}

std::vector<SwayWindow> Sway::windows() const
{
    std::vector<SwayWindow> found;
    collect(ask(GetTree, {}), false, found);
    return found;
}

// With duplicate titles the first in the order of windows() wins, so a tiled view comes before a
// floating one beside it.
std::optional<SwayWindow> Sway::window(const std::string& title) const
{
    for (const SwayWindow& window : windows())
        if (window.title == title)
            return window;
    return std::nullopt;
}

void Sway::command(const std::string& text)
{
    const nlohmann::json results = ask(RunCommand, text);
    // One text can hold several commands, each with its own result. Those before a refused one may
    // already have taken effect when this throws, and a result without "success" counts as
    // refused.
    for (const nlohmann::json& result : results)
        if (!result.value("success", false))
            throw std::runtime_error("sway refused \"" + text + "\": " + result.value("error", ""));
}

} // namespace lumora::window
