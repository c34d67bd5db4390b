// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting mutter or KWin nested in the test's display, and asking them what they hold.
#include "nested_wayland.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace lumora::window {

namespace {

const std::string socketName = "lumora-test";

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A caption as KWin shows it: without blanks at its ends, each run of blanks inside one.
std::string asKWinShowsIt(const std::string& caption)
{
    std::istringstream words(caption);
    std::string shown, word;
    while (words >> word)
        shown += (shown.empty() ? "" : " ") + word;
    return shown;
}

// A string as a JavaScript literal.
std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

} // namespace

std::string nameOf(NestedWayland::Kind kind)
{
    return kind == NestedWayland::Kind::Mutter ? "mutterWayland" : "KWinWayland";
}

NestedWayland::NestedWayland(XServer& x, Kind kind)
    : x_(x), kind_(kind), folder_(makeTemporaryFolder())
{
    std::filesystem::create_directories(folder_ / "runtime");
    std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(folder_ / "config");
    ChildProcess::Options options;
    options.output = (folder_ / "compositor.log").string();
    // The compositor's own defaults, whatever the machine's user has set; its output is a window
    // on the test's display.
    options.env = {{"DISPLAY", x.name()}, {"HOME", folder_.string()},
                   {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                   {"XDG_CACHE_HOME", (folder_ / "cache").string()},
                   {"XDG_RUNTIME_DIR", (folder_ / "runtime").string()}, {"WAYLAND_DISPLAY", ""},
                   {"WAYLAND_SOCKET", ""}};
    bus_ = std::make_unique<SessionBus>(options.env);
    options.env["DBUS_SESSION_BUS_ADDRESS"] = bus_->address();
    std::vector<std::string> command;
    if (kind == Kind::Mutter) {
        // Its output as large as the display; its stacking and focus told in its log.
        options.env["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = "1024x768";
        options.env["MUTTER_DEBUG"] = "focus,stack";
        command = {"mutter", "--nested", "--wayland", "--no-x11",
                   "--wayland-display=" + socketName};
    } else {
        // Debian's kwin_wayland carries a file capability (cap_sys_resource) that a container
        // may not grant, and then cannot be started at all; a copy carries none.
        const std::filesystem::path copy = folder_ / "kwin_wayland";
        std::filesystem::copy_file("/usr/bin/kwin_wayland", copy);
        // Painted by QPainter: the virtual display has no OpenGL. KWin's own windows (none are
        // shown) on X11, which its X11 backend speaks to.
        options.env["KWIN_COMPOSE"] = "Q";
        options.env["QT_QPA_PLATFORM"] = "xcb";
        command = {copy.string(), "--x11-display", x.name(), "--width", "1024", "--height", "768",
                   "--socket", socketName, "--no-lockscreen"};
    }
    compositor_ = std::make_unique<ChildProcess>(command, options);
    const std::filesystem::path socket = folder_ / "runtime" / socketName;
    if (!waitUntil([&] { return std::filesystem::exists(socket) || !compositor_->running(); }) ||
        !compositor_->running())
        throw std::runtime_error(nameOf(kind) + " did not start (installed by "
                                 "tools/install-packages test?):\n" +
                                 fileText(folder_ / "compositor.log"));
    // It maps its output, a window of the display's, a moment after it listens.
    if (!waitUntil([&] { return !x.windows().empty(); }, std::chrono::seconds(5)))
        throw std::runtime_error(nameOf(kind) + " showed no output window");
}

NestedWayland::~NestedWayland()
{
    // What the compositor said, for a test that failed (an assertion or a helper's exception).
    if (::testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        const std::string log = fileText(folder_ / "compositor.log");
        // mutter's debugging log is long: its end tells how things stood.
        constexpr std::size_t shown = 6000;
        std::cerr << "--- the end of what " << nameOf(kind_) << " said ---\n"
                  << (log.size() > shown ? log.substr(log.size() - shown) : log) << "\n";
    }
    compositor_.reset();
    bus_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::map<std::string, std::string> NestedWayland::sessionEnvironment() const
{
    return {{"WAYLAND_DISPLAY", socketName}, {"XDG_RUNTIME_DIR", (folder_ / "runtime").string()},
            {"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
}

std::string NestedWayland::runKWinScript(const std::string& body, const std::string& mark)
{
    if (kind_ != Kind::KWin)
        throw std::logic_error("a KWin script asked of mutter");
    const std::string name = "lumora-test-" + std::to_string(++scripts_);
    const std::filesystem::path script = folder_ / (name + ".js");
    std::ofstream(script) << body;
    const std::filesystem::path log = folder_ / "compositor.log";
    const std::size_t before = fileText(log).size();
    // KWin loads a script under a name it keeps until unloaded, and answers its number, which
    // is the path of the script's object.
    const auto call = [&](const std::vector<std::string>& words) {
        ChildProcess::Options options;
        options.env = {{"DBUS_SESSION_BUS_ADDRESS", bus_->address()}};
        options.output = (folder_ / "dbus-send.out").string();
        std::filesystem::remove(options.output);
        std::vector<std::string> command = {"dbus-send", "--session", "--dest=org.kde.KWin",
                                            "--print-reply"};
        command.insert(command.end(), words.begin(), words.end());
        ChildProcess sender(command, options);
        if (!waitUntil([&] { return !sender.running(); }, std::chrono::seconds(10)))
            throw std::runtime_error("KWin did not answer over D-Bus");
        return fileText(options.output);
    };
    const std::string loaded = call({"/Scripting", "org.kde.kwin.Scripting.loadScript",
                                     "string:" + script.string(), "string:" + name});
    const std::size_t number = loaded.rfind("int32 ");
    if (number == std::string::npos)
        throw std::runtime_error("KWin did not load the script: " + loaded);
    const std::string id = std::to_string(std::stoi(loaded.substr(number + 6)));
    call({"/" + id, "org.kde.kwin.Script.run"});
    std::string line;
    const bool printed = waitUntil([&] {
        const std::string said = fileText(log);
        const std::size_t at = said.find(mark, std::min(before, said.size()));
        if (at == std::string::npos)
            return false;
        const std::size_t end = said.find('\n', at);
        if (end == std::string::npos)
            return false;
        line = said.substr(at + mark.size(), end - at - mark.size());
        return true;
    }, std::chrono::seconds(5));
    call({"/Scripting", "org.kde.kwin.Scripting.unloadScript", "string:" + name});
    if (!printed)
        throw std::runtime_error("KWin's script printed nothing");
    return line;
}

std::vector<KWinWindow> NestedWayland::kwinWindows()
{
    // KWin 5.27's scripts list windows with clientList(), each with its place in the stacking.
    const std::string mark = "LUMORA-WINDOWS ";
    const std::string answer = runKWinScript(
        "var shown = [];\n"
        "workspace.clientList().forEach(function (c) {\n"
        "    var g = c.frameGeometry;\n"
        "    shown.push({caption: c.caption, pid: c.pid, x: g.x, y: g.y, width: g.width,\n"
        "                height: g.height, place: c.stackingOrder,\n"
        "                active: c === workspace.activeClient,\n"
        "                owner: c.transient && c.transientFor ? c.transientFor.caption : ''});\n"
        "});\n"
        "print(" + quoted(mark) + " + JSON.stringify(shown));\n",
        mark);
    std::vector<KWinWindow> windows;
    for (const nlohmann::json& item : nlohmann::json::parse(answer)) {
        KWinWindow window;
        window.caption = item["caption"].get<std::string>();
        window.pid = item["pid"].get<int>();
        window.left = item["x"].get<int>();
        window.top = item["y"].get<int>();
        window.width = item["width"].get<int>();
        window.height = item["height"].get<int>();
        window.stackingPlace = item["place"].get<int>();
        window.active = item["active"].get<bool>();
        window.transientFor = item["owner"].get<std::string>();
        windows.push_back(window);
    }
    std::sort(windows.begin(), windows.end(), [](const KWinWindow& a, const KWinWindow& b) {
        return a.stackingPlace < b.stackingPlace;
    });
    return windows;
}

std::optional<KWinWindow> NestedWayland::kwinWindow(const std::string& title)
{
    for (const KWinWindow& window : kwinWindows())
        if (window.caption == asKWinShowsIt(title))
            return window;
    return std::nullopt;
}

void NestedWayland::kwinClose(const std::string& title)
{
    const std::string mark = "LUMORA-CLOSED ";
    runKWinScript("var closed = 0;\n"
                  "workspace.clientList().forEach(function (c) {\n"
                  "    if (c.caption === " + quoted(asKWinShowsIt(title)) + ") {\n"
                  "        c.closeWindow();\n"
                  "        ++closed;\n"
                  "    }\n"
                  "});\n"
                  "print(" + quoted(mark) + " + closed);\n",
                  mark);
}

MutterWindows NestedWayland::mutterWindows() const
{
    // The lines of MUTTER_DEBUG=focus,stack: "STACK: Adding window W2 to the stack",
    // "STACK: Bottom to top:" followed by "STACK:   2:0 - W0 " lines, "FOCUS: * Focus --> W2".
    std::istringstream log(fileText(folder_ / "compositor.log"));
    MutterWindows windows;
    std::string line;
    bool inStack = false;
    const auto after = [&](const std::string& mark) {
        const std::size_t at = line.find(mark);
        return at == std::string::npos ? std::string() : line.substr(at + mark.size());
    };
    const auto word = [](std::string text) {
        std::istringstream words(text);
        std::string first;
        words >> first;
        return first;
    };
    while (std::getline(log, line)) {
        if (inStack) {
            const std::string entry = after("STACK:   ");
            if (!entry.empty() && entry.find(" - ") != std::string::npos) {
                windows.stacked.push_back(word(entry.substr(entry.find(" - ") + 3)));
                continue;
            }
            inStack = false;
        }
        if (line.find("STACK: Bottom to top:") != std::string::npos) {
            inStack = true;
            windows.stacked.clear();
        } else if (const std::string added = after("STACK: Adding window "); !added.empty()) {
            windows.added.push_back(word(added));
        } else if (const std::string focus = after("FOCUS: * Focus --> "); !focus.empty()) {
            windows.focus = word(focus);
        }
    }
    return windows;
}

} // namespace lumora::window
