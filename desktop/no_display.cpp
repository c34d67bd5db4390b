// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A start without a reachable display: one line and status 1.
#include "desktop/no_display.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace lumora::desktop {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A message of Qt's kept back while the application is made.
struct Waiting {
    QtMsgType type;
    // The texts are copied because the pointers in Qt's log context need not outlive the handler
    // call.
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// Undoes the null-to-empty step of keepBack, so the handler gets a null pointer again where Qt
// gave no file, function or category.
const char* orNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// What Qt says, in its fatal message, when no platform plugin could be started.
constexpr const char* noPlatform = "no Qt platform plugin could be initialized";

std::mutex watching;
bool watchLives = false;
std::vector<Waiting> waiting;
QtMessageHandler qtHandler = nullptr;
std::string lineToSay;

// Calls the earlier handler directly, in order of arrival, so nothing passed on here lands in the
// waiting list again. With onlyDebugging set, warnings and other non-debug messages are dropped.
void pass(const std::vector<Waiting>& messages, bool onlyDebugging)
{
    for (const Waiting& message : messages)
        if (!onlyDebugging || message.type == QtDebugMsg)
            qtHandler(message.type,
                      QMessageLogContext(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category)),
                      message.text);
}

void keepBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock lock(watching);
    // Without a platform, the kept warnings give way to the one line. _Exit ends the process here
    // with status 1, before Qt can abort; it runs no destructors and need not flush streams, hence
    // the explicit flush.
    if (type == QtFatalMsg && text.contains(QLatin1String(noPlatform))) {
        pass(waiting, true);
        std::fputs(lineToSay.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        // Some other end: everything as Qt would have said it, then Qt's own abort.
        const std::vector<Waiting> before = std::exchange(waiting, {});
        // The list was emptied under the lock, so no message is passed on twice, and the handler
        // then runs without holding it.
        lock.unlock();
        pass(before, false);
        qtHandler(type, context, text);
        return;
    }
    waiting.push_back({type, context.file ? context.file : "", context.line,
                       context.function ? context.function : "",
                       context.category ? context.category : "", text});
}

} // namespace

std::string noDisplayLine(const DisplayWish& wish)
{
    std::string platform = wish.platform.empty() ? environment("QT_QPA_PLATFORM") : wish.platform;
    platform = platform.substr(0, platform.find(':')); // its options follow a colon
    // With no platform named, both kinds count as tried; a name such as "wayland-egl" counts as
    // Wayland.
    const bool x11 = platform.empty() || platform == "xcb";
    const bool wayland = platform.empty() || platform.starts_with("wayland");
    if (!x11 && !wayland)
        return "lumora: the Qt platform '" + platform + "' could not be started\n";
    std::string displays;
    // Joins the names that are set: ":0" and "wayland-0" become ":0 or wayland-0".
    const auto add = [&displays](const std::string& name) {
        if (!name.empty())
            displays += (displays.empty() ? "" : " or ") + name;
    };
    if (x11)
        add(wish.display.empty() ? environment("DISPLAY") : wish.display);
    if (wayland)
        add(environment("WAYLAND_DISPLAY"));
    if (!displays.empty())
        return "lumora: cannot reach the display " + displays + "\n";
    // Reached only when each display asked about is unset or empty.
    return std::string("lumora: no display found: ") +
           (x11 && wayland ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
            : x11          ? "DISPLAY is not set"
                           : "WAYLAND_DISPLAY is not set") +
           "\n";
}

NoDisplayWatch::NoDisplayWatch(const DisplayWish& wish)
{
    const std::lock_guard lock(watching);
    // Composed before the handler is installed, since keepBack only prints it.
    lineToSay = noDisplayLine(wish);
    watchLives = true;
    qtHandler = qInstallMessageHandler(keepBack);
}

NoDisplayWatch::~NoDisplayWatch() { started(); }

// Only the first call has an effect, so the destructor may follow an explicit call. The earlier
// handler is put back before the kept messages are passed on, outside the lock.
void NoDisplayWatch::started()
{
    std::vector<Waiting> before;
    {
        const std::lock_guard lock(watching);
        if (!watchLives)
            return;
        watchLives = false;
        qInstallMessageHandler(qtHandler);
        before = std::exchange(waiting, {});
    }
    pass(before, false);
}

} // namespace lumora::desktop
