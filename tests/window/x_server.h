// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A virtual X display of its own for one test: Xvfb at 1024 × 768 × 24 without a window manager,
// with the test's connection to it for reading the screen and sending real input through XTest.
#pragma once

#include "child_process.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay; // Xlib's display; its header stays out of the tests, whose names it would take

namespace lumora::window {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::string describe(const Rgb& colour);

// A rectangle of the screen as it was read, one colour per pixel, row by row.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    int count(const Rgb& colour) const;
    // The same picture, wherever on the screen it was read.
    friend bool operator==(const ScreenArea& a, const ScreenArea& b)
    {
        return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
    }
};

// For GoogleTest's messages: where, and the commonest colour, not the bytes.
void PrintTo(const ScreenArea& area, std::ostream* out);

// A top-level window as the X server sees it: under a window manager, the program's window in
// the frame that the manager put around it.
struct TopWindow {
    unsigned long id = 0; // the X window
    std::string title; // UTF-8
    int left = 0;      // the window's contents on the screen
    int top = 0;
    int width = 0;
    int height = 0;
    bool overrideRedirect = false; // menus and tooltips
    int frameLeft = 0; // where the frame stands, where a program asks its window to stand
    int frameTop = 0;
};

class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& name() const { return name_; } // ":N", for DISPLAY

    // Reading the screen.
    ScreenArea read(int left, int top, int width, int height) const;
    Rgb pixel(int x, int y) const;
    // The mapped top-level windows, bottom to top.
    std::vector<TopWindow> windows() const;
    std::optional<TopWindow> window(const std::string& title) const;

    // What the window manager and the programs say of a window (the root window for 0).
    // A property holding atoms (_NET_WM_STATE, _NET_WM_ALLOWED_ACTIONS), as their names.
    std::vector<std::string> atoms(unsigned long window, const std::string& property) const;
    // A property holding a window (WM_TRANSIENT_FOR, _NET_ACTIVE_WINDOW); 0 for none.
    unsigned long windowIn(unsigned long window, const std::string& property) const;
    // Minimised: the state the window manager gives a window it has iconified (WM_STATE).
    bool iconic(unsigned long window) const;
    // The name of the cursor shown at the pointer, as the program that set it named it.
    std::string cursorName() const;
    // Where a window stands among the windows of programs (menus left out), counted from the
    // bottom; -1 when it is not shown.
    int stackingPlace(unsigned long window) const;
    // How often a property of the window has changed since the first call for that window.
    int changesOf(unsigned long window, const std::string& property);

    // The window that holds the X server's keyboard focus; 0 for none.
    unsigned long inputFocus() const;

    // Input, as a player gives it.
    void moveTo(int x, int y);
    void click(int x, int y);
    // A click whose button is held down for `hold`, as a hand holds it: a compositor that asks
    // which press an action came from (mutter grants activation for a press, not a release) tells
    // them apart only if they come apart.
    void click(int x, int y, std::chrono::milliseconds hold);
    // Pressed at one point, moved in steps to the other and let go there, as a hand drags a
    // title bar.
    void drag(int fromX, int fromY, int toX, int toY);
    void doubleClick(int x, int y);
    // A key by its keysym's name ("Return", "Cyrillic_i"), with a modifier held ("Alt_L");
    // `times` presses and releases, sent together with no wait between them, as keys queue up
    // while the program is busy.
    void key(const std::string& keysymName, const std::string& modifierName = {}, int times = 1);
    // A key held down for `hold` before it is let go, as a hand holds it: a compositor that
    // moves the keyboard on at a press (a menu closing) delivers the release elsewhere.
    void key(const std::string& keysymName, std::chrono::milliseconds hold);
    void type(const std::string& utf8);
    // Gives every keyboard of the display these layouts ("ru,us": Russian first, as a Russian
    // player has it), the keyboard that XTest types on included. Throws when setxkbmap fails.
    void useKeyboardLayouts(const std::string& layouts);
    // Asks a window to close, as its close box would under a window manager.
    void closeWindow(const TopWindow& window);
    // Gives a window the keyboard, as a window manager would when it is raised, and returns once
    // the server holds the focus there; the keys sent after reach the program after its focus-in.
    // With no window manager a window just shown takes the focus only once its program has
    // handled the map, and a key sent before goes to the window that had it.
    void focus(const TopWindow& window);
    // The text of the clipboard (UTF-8), or nothing when nobody owns it.
    std::optional<std::string> clipboard();
    // Asks the window manager something about a window, as a task bar or a pager does: a client
    // message of type `message` sent to the root window.
    void askWindowManager(unsigned long window, const std::string& message,
                          const std::vector<long>& data);
    // An atom of the server, for the data of such a message.
    long atom(const std::string& name) const;
    // Returns once the window manager, if one runs, has handled everything sent to it before: it
    // is given a new window to take in, which managers do in turn. False when it does not.
    bool waitForWindowManager();

private:
    void sync() const;
    // The key that types the keysym of that name, put on an empty key if no key has it.
    unsigned char keyFor(const std::string& keysymName);
    // The keys that the keyboard map leaves empty on every shift level.
    std::vector<unsigned char> emptyKeys() const;
    // Puts `symbol` on key `code`, on every shift level; `waitForClients` gives the programs
    // time to take the new map before a key comes.
    void mapKey(unsigned char code, unsigned long symbol, bool waitForClients = true);

    std::unique_ptr<ChildProcess> xvfb_;
    std::string name_;
    _XDisplay* display_ = nullptr;
    std::map<std::pair<unsigned long, unsigned long>, int> changes_; // by window and property
};

// Polls until the condition holds; false when it has not held within the bound. The bound only
// keeps a broken program from hanging the test; it says nothing about speed.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds bound = std::chrono::seconds(20));

} // namespace lumora::window
