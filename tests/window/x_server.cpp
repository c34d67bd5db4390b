// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The virtual display: Xvfb started on a free display number, read with XGetImage, driven with
// XTest.
#include "x_server.h"

#include "typed_text.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <tuple>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace lumora::window {

namespace {

// Windows come and go while the test looks at them: a request about one that has just gone
// fails, and the answer is simply left out rather than ending the test.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

} // namespace

std::string describe(const Rgb& colour)
{
    return "(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

// Matches are exact in all three channels, with no tolerance, so a blended edge pixel one step
// away from the colour is not counted.
int ScreenArea::count(const Rgb& colour) const
{
    int n = 0;
    for (const Rgb& pixel : pixels)
        n += pixel == colour ? 1 : 0;
    return n;
}

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ScreenArea. Without it a failed comparison would not print this summary.
void PrintTo(const ScreenArea& area, std::ostream* out)
{
    // Colours are tallied under one packed number, red in the high byte: (255, 128, 0) becomes
    // 0xFF8000. The parts are taken out again the same way for the message.
    std::map<std::uint32_t, int> counts;
    for (const Rgb& pixel : area.pixels)
        ++counts[static_cast<std::uint32_t>(pixel.red << 16 | pixel.green << 8 | pixel.blue)];
    std::uint32_t commonest = 0;
    int most = 0;
    // The comparison is strict and the map runs in ascending order, so of two equally common
    // colours the one with the lower packed value is named. An area with no pixels reports 0
    // colours, mostly (0, 0, 0).
    for (const auto& [colour, n] : counts)
        if (n > most)
            std::tie(commonest, most) = std::tie(colour, n);
    *out << area.width << "x" << area.height << " at (" << area.left << ", " << area.top
         << "), " << counts.size() << " colours, mostly "
         << describe({static_cast<int>(commonest >> 16), static_cast<int>((commonest >> 8) & 0xFF),
                      static_cast<int>(commonest & 0xFF)})
         << " (" << most << " pixels)";
}

XServer::XServer()
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("pipe failed");
    ChildProcess::Options options;
    // Xvfb is told the number of the pipe's write end on its command line, so the child has to
    // inherit that descriptor under the same number. The parent closes its own copy right after
    // the start: as long as it held one, the pipe could not reach end of file if Xvfb died before
    // writing.
    options.keepOpen = {pipe[1]};
    xvfb_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp", "-noreset"},
        options);
    ::close(pipe[1]);
    // Xvfb writes its display number once it accepts connections.
    name_ = ":" + readReadyLine(pipe[0], "Xvfb");
    // The handler belongs to the whole process, not to one display. Xlib's default handler ends
    // the process on a protocol error; with this one a failed request shows only in its return
    // value, which is why the callers below check theirs.
    XSetErrorHandler(ignoreErrors);
    display_ = XOpenDisplay(name_.c_str());
    if (!display_)
        throw std::runtime_error("cannot connect to Xvfb at " + name_);
    // The input methods below send their events through XTest, so its absence is reported here and
    // not at the first click. The four numbers are filled in because the call demands them;
    // nothing reads them.
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("Xvfb has no XTest");
}

// The connection is closed while the server still runs. In the other order XCloseDisplay would
// talk to a dead server, and Xlib answers a lost connection by ending the process.
XServer::~XServer()
{
    if (display_)
        XCloseDisplay(display_);
    xvfb_.reset();
}

// Sends what Xlib has buffered and waits until the server has processed it. False keeps the events
// already queued, which changesOf and clipboard still have to read.
void XServer::sync() const { XSync(display_, False); }

// Reads from the root window, and the image includes the windows on top of it, so this is what the
// screen shows. The rectangle has to lie within the screen; otherwise the server refuses the
// request, no image comes back and the method throws.
ScreenArea XServer::read(int left, int top, int width, int height) const
{
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), left, top,
                              static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("XGetImage failed");
    ScreenArea area{left, top, width, height, {}};
    area.pixels.reserve(static_cast<std::size_t>(width * height));
    // Rows outside, columns inside: ScreenArea::at finds a pixel at y * width + x and depends on
    // this order.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long value = XGetPixel(image, x, y);
            // The screen is 24 bits deep with red in the top byte, so a value of 0x336699 gives
            // (51, 102, 153).
            area.pixels.push_back({static_cast<int>((value >> 16) & 0xFF),
                                   static_cast<int>((value >> 8) & 0xFF),
                                   static_cast<int>(value & 0xFF)});
        }
    }
    XDestroyImage(image);
    return area;
}

// Each call is a request to the server for one pixel. To look at many, read the area once and use
// ScreenArea::at.
Rgb XServer::pixel(int x, int y) const { return read(x, y, 1, 1).at(0, 0); }

namespace {

// A property of a window as raw items of its format; empty when it is not there.
template <typename Item>
std::vector<Item> property(Display* display, ::Window window, const char* name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Item> values;
    // The length is counted in units of 32 bits, so at most 4096 * 4 = 16384 bytes are read. A
    // property of another type than the one asked for yields no items, and the caller sees the
    // same empty vector as for a missing one.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False,
                           type, &actualType, &format, &items, &after, &data) == Success &&
        data) {
        // Xlib hands 32-bit items as longs.
        const auto* first = reinterpret_cast<const Item*>(data);
        // `items` counts items, not bytes, so Item has to fit the property's format: long for 32
        // bits, char for 8. The values are copied because Xlib's buffer is freed next.
        values.assign(first, first + items);
        XFree(data);
    }
    return values;
}

// The property's type is the atom WM_STATE itself. Its presence is what counts here, whatever
// state it holds: clientIn takes it as the mark of a managed window, waitForWindowManager as the
// sign that the manager has dealt with its probe.
bool hasWmState(Display* display, ::Window window)
{
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    return !property<long>(display, window, "WM_STATE", wmState).empty();
}

// The program's window inside a window manager's frame: the one the manager gave a WM_STATE,
// looked for below the frame as xprop and xwininfo do; the window itself when none has one.
::Window clientIn(Display* display, ::Window frame)
{
    if (hasWmState(display, frame))
        return frame;
    // The search goes level by level, so the marked window nearest to the frame wins over one
    // nested deeper.
    std::vector<::Window> level{frame};
    while (!level.empty()) {
        std::vector<::Window> next;
        for (::Window window : level) {
            ::Window root = 0, parent = 0;
            ::Window* children = nullptr;
            unsigned count = 0;
            // A window that has gone since its parent was listed fails here; its branch is left
            // out and the search goes on with the others.
            if (!XQueryTree(display, window, &root, &parent, &children, &count))
                continue;
            for (unsigned i = 0; i < count; ++i) {
                if (hasWmState(display, children[i])) {
                    const ::Window found = children[i];
                    XFree(children);
                    return found;
                }
                next.push_back(children[i]);
            }
            if (children)
                XFree(children);
        }
        level = std::move(next);
    }
    return frame;
}

} // namespace

// The server lists the root's children from the bottom of the stack to the top, and the result
// keeps that order; stackingPlace counts on it.
std::vector<TopWindow> XServer::windows() const
{
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    std::vector<TopWindow> found;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return found;
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes frame;
        // A window that shows nothing (a window manager's borders that take clicks) is none.
        if (!XGetWindowAttributes(display_, children[i], &frame) ||
            frame.map_state != IsViewable || frame.c_class == InputOnly)
            continue;
        const ::Window client = clientIn(display_, children[i]);
        // Without a manager's frame the client is the child of the root itself, and the frame's
        // own geometry is already the right answer.
        XWindowAttributes attributes = frame;
        int left = frame.x, top = frame.y;
        ::Window ignored = 0;
        // Inside a frame the client's own x and y are relative to its parent, so its corner is
        // translated to the root. With a borderless frame at (100, 50) and the client 5 right and
        // 24 down in it, left and top become 105 and 74, while frameLeft and frameTop stay 100 and
        // 50. If the client has gone or is not viewable, the entry is dropped.
        if (client != children[i] &&
            (!XGetWindowAttributes(display_, client, &attributes) ||
             attributes.map_state != IsViewable ||
             !XTranslateCoordinates(display_, client, root, 0, 0, &left, &top, &ignored)))
            continue;
        TopWindow window{client, {}, left, top, attributes.width, attributes.height,
                         frame.override_redirect != 0, frame.x, frame.y};
        // Only the UTF-8 title is read. A window that sets just the older WM_NAME is listed with
        // an empty title, and window() cannot find it by name.
        const std::vector<char> title = property<char>(display_, client, "_NET_WM_NAME", utf8);
        window.title.assign(title.begin(), title.end());
        found.push_back(window);
    }
    if (children)
        XFree(children);
    return found;
}

// A missing property and an empty one both give an empty list. An atom whose name the server does
// not return is left out, so the list can be shorter than the property.
std::vector<std::string> XServer::atoms(unsigned long window, const std::string& name) const
{
    std::vector<std::string> names;
    for (long value : property<long>(display_, window ? window : DefaultRootWindow(display_),
                                     name.c_str(), XA_ATOM)) {
        char* text = XGetAtomName(display_, static_cast<Atom>(value));
        if (text) {
            names.emplace_back(text);
            XFree(text);
        }
    }
    return names;
}

// Of a property that holds several windows, the first is returned.
unsigned long XServer::windowIn(unsigned long window, const std::string& name) const
{
    const std::vector<long> values = property<long>(
        display_, window ? window : DefaultRootWindow(display_), name.c_str(), XA_WINDOW);
    return values.empty() ? 0 : static_cast<unsigned long>(values.front());
}

// The first item of WM_STATE is the state. A window without the property, one that no manager has
// taken in, counts as not minimised.
bool XServer::iconic(unsigned long window) const
{
    const Atom wmState = XInternAtom(display_, "WM_STATE", False);
    const std::vector<long> state = property<long>(display_, window, "WM_STATE", wmState);
    return !state.empty() && state.front() == IconicState;
}

// Takes the id of the program's window, as in TopWindow::id, not that of the frame. With A, a menu
// and B from bottom to top, A is at 0, B at 1, and the menu itself gives -1.
int XServer::stackingPlace(unsigned long window) const
{
    int place = 0;
    for (const TopWindow& shown : windows()) {
        if (shown.overrideRedirect)
            continue;
        if (shown.id == window)
            return place;
        ++place;
    }
    return -1;
}

int XServer::changesOf(unsigned long window, const std::string& name)
{
    const Atom property = XInternAtom(display_, name.c_str(), False);
    const auto key = std::make_pair(window, static_cast<unsigned long>(property));
    // The first question about a property starts its tally and asks the server for notices. The
    // sync makes sure the request has been processed before the test goes on, so a change it
    // causes afterwards is reported. XSelectInput replaces the mask this connection had on the
    // window; other clients keep theirs.
    if (!changes_.count(key)) {
        changes_[key] = 0;
        XSelectInput(display_, window, PropertyChangeMask);
        sync();
    }
    XEvent event{};
    // Each waiting notice of the window is tallied under its own property, not only the one asked
    // for, so that a question about one does not lose the changes of another. The check does not
    // wait for notices still on their way; poll for a change that is expected.
    while (XCheckTypedWindowEvent(display_, window, PropertyNotify, &event))
        ++changes_[std::make_pair(window, static_cast<unsigned long>(event.xproperty.atom))];
    return changes_[key];
}

// Empty when there is no cursor image or the cursor was set without a name. The name lives in the
// same block as the image, so it is copied before that is freed.
std::string XServer::cursorName() const
{
    XFixesCursorImage* cursor = XFixesGetCursorImage(display_);
    if (!cursor)
        return {};
    std::string name = cursor->name ? cursor->name : "";
    XFree(cursor);
    return name;
}

// With several windows of the same title, the lowest in the stack is returned, since windows()
// lists from the bottom.
std::optional<TopWindow> XServer::window(const std::string& title) const
{
    for (const TopWindow& window : windows())
        if (!window.overrideRedirect && window.title == title)
            return window;
    return std::nullopt;
}

void XServer::moveTo(int x, int y)
{
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    sync();
}

// Without a window manager the wait between press and release returns at once. Its result is not
// looked at: if a manager does not answer, the release follows after the wait's bound.
void XServer::click(int x, int y)
{
    moveTo(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    sync();
    // A window manager takes the press first (to give the window the keyboard, to raise it) and
    // then lets the program have it; a release before that would reach the manager alone, as no
    // hand is that quick.
    waitForWindowManager();
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    sync();
}

void XServer::click(int x, int y, std::chrono::milliseconds hold)
{
    moveTo(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    sync();
    waitForWindowManager();
    // The hold starts after the wait for the manager, so the button is down for at least `hold`,
    // usually longer.
    std::this_thread::sleep_for(hold);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    sync();
}

void XServer::drag(int fromX, int fromY, int toX, int toY)
{
    constexpr int steps = 10;
    moveTo(fromX, fromY);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    sync();
    waitForWindowManager();
    // A compositor starts a move once the pointer has left the press by a few pixels, and
    // follows it from frame to frame.
    for (int step = 1; step <= steps; ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Multiplying before dividing keeps the steps even and ends exactly on the target: over a
        // distance of 25 the offsets are 2, 5, 7 and so on up to 25. Dividing first would give 2
        // each time and stop at 20.
        moveTo(fromX + (toX - fromX) * step / steps, fromY + (toY - fromY) * step / steps);
    }
    // Leaves the compositor time to follow the last step before the button goes up.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    sync();
}

unsigned long XServer::inputFocus() const
{
    ::Window holder = 0;
    int revertTo = 0;
    XGetInputFocus(display_, &holder, &revertTo);
    // 0 (None) and 1 (PointerRoot) are special answers of the server and not windows; both are
    // reported as 0.
    return holder > PointerRoot ? holder : 0;
}

// All four events go out together, with no wait for the window manager as in click(), so the
// second press falls well within a program's double-click time.
void XServer::doubleClick(int x, int y)
{
    moveTo(x, y);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    }
    sync();
}

unsigned char XServer::keyFor(const std::string& keysymName)
{
    const KeySym symbol = XStringToKeysym(keysymName.c_str());
    // Finds the key whatever shift level the symbol is on, and the level is not passed on: "A"
    // gives the same key as "a" on a US map, so a capital needs "Shift_L" as the modifier.
    KeyCode code = XKeysymToKeycode(display_, symbol);
    // A letter of another script (Alt+И) goes on a key that the map leaves empty.
    if (code == 0 && symbol != NoSymbol) {
        const std::vector<unsigned char> spare = emptyKeys();
        if (spare.empty())
            throw std::runtime_error("no empty key for " + keysymName);
        code = spare.front();
        mapKey(code, symbol);
    }
    if (code == 0)
        throw std::runtime_error("no key for " + keysymName);
    return code;
}

void XServer::key(const std::string& keysymName, std::chrono::milliseconds hold)
{
    // Looked up before the press, since it may have to change the keyboard map and wait for the
    // programs to take it.
    const KeyCode code = keyFor(keysymName);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    sync();
    std::this_thread::sleep_for(hold);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    sync();
}

void XServer::key(const std::string& keysymName, const std::string& modifierName, int times)
{
    const KeyCode code = keyFor(keysymName);
    KeyCode modifier = 0;
    if (!modifierName.empty())
        modifier = XKeysymToKeycode(display_, XStringToKeysym(modifierName.c_str()));
    // The modifier encloses all the repeats: "Alt_L" with two times gives Alt down, key down, up,
    // down, up, Alt up. An empty modifier name leaves out the outer pair.
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    for (int i = 0; i < times; ++i) {
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
    }
    if (modifier)
        XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
    sync();
}

void XServer::useKeyboardLayouts(const std::string& layouts)
{
    // The server gives the core keyboard the map of the device that sent the last key, so the
    // layouts go on each keyboard device, not on the core keyboard alone.
    std::vector<std::string> keyboards;
    int count = 0;
    XDeviceInfo* devices = XListInputDevices(display_, &count);
    // Takes the core keyboard and the extension keyboards; pointers are passed over. The ids are
    // copied as text because the list is freed before they are used.
    for (int i = 0; i < count; ++i)
        if (devices[i].use == IsXKeyboard || devices[i].use == IsXExtensionKeyboard)
            keyboards.push_back(std::to_string(devices[i].id));
    XFreeDeviceList(devices);
    for (const std::string& device : keyboards) {
        ChildProcess setxkbmap({"setxkbmap", "-display", name_, "-device", device, "-layout", layouts},
                               {});
        // Each setxkbmap has to end before the next starts. The exit code means something only
        // after a normal exit, hence the order of the checks.
        if (!waitUntil([&] { return !setxkbmap.running(); }) || !WIFEXITED(setxkbmap.status()) ||
            WEXITSTATUS(setxkbmap.status()) != 0)
            throw std::runtime_error("setxkbmap did not set the layouts " + layouts);
    }
    sync();
}

// Every character goes on a key of its own that the keyboard map leaves empty, the same on all
// shift levels, so Cyrillic letters type on a US keyboard map the way an input method would.
std::vector<unsigned char> XServer::emptyKeys() const
{
    int low = 0, high = 0;
    XDisplayKeycodes(display_, &low, &high);
    int perKey = 0;
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(low), high - low + 1, &perKey);
    std::vector<KeyCode> spare;
    // Goes from the highest code down, so that callers, who take from the front, use the highest
    // empty keys first. The map is one flat table with perKey entries for each key: with low 8 and
    // perKey 7, key 10 has entries 14 to 20.
    for (int code = high; code >= low; --code) {
        bool empty = true;
        for (int level = 0; level < perKey; ++level)
            empty = empty && map[(code - low) * perKey + level] == NoSymbol;
        if (empty)
            spare.push_back(static_cast<KeyCode>(code));
    }
    XFree(map);
    return spare;
}

void XServer::mapKey(unsigned char code, unsigned long symbol, bool waitForClients)
{
    int perKey = 0;
    // Called only to learn how many levels a key has in the current map; the symbols themselves
    // are dropped.
    XFree(XGetKeyboardMapping(display_, code, 1, &perKey));
    std::vector<KeySym> levels(static_cast<std::size_t>(perKey), symbol);
    XChangeKeyboardMapping(display_, code, perKey, levels.data(), 1);
    sync();
    // The client reloads its keyboard map on the mapping notice, before the keys that follow.
    if (waitForClients)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void XServer::type(const std::string& utf8)
{
    const std::vector<KeyCode> spare = emptyKeys();
    std::map<std::uint32_t, KeyCode> keys;
    // A repeated character shares its key: "hello" takes four, for h, e, l and o. The number of
    // keys given out is also the index of the next spare one. The mappings stay after the call, so
    // later calls find fewer empty keys.
    for (std::uint32_t point : codePoints(utf8)) {
        if (keys.count(point))
            continue;
        if (keys.size() == spare.size())
            throw std::runtime_error("too many different characters to type");
        const KeyCode code = spare[keys.size()];
        // Code points below 0x100 serve as their own keysyms; those above carry the Unicode mark:
        // é (U+00E9) is 0xE9, И (U+0418) is 0x01000418. The wait is turned off here and made once
        // after the loop, or ten characters would cost two seconds.
        mapKey(code, point < 0x100 ? point : 0x01000000 | point, false);
        keys[point] = code;
    }
    sync();
    // The client reloads its keyboard map on the mapping notice, before the keys that follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (std::uint32_t point : codePoints(utf8)) {
        XTestFakeKeyEvent(display_, keys[point], True, CurrentTime);
        XTestFakeKeyEvent(display_, keys[point], False, CurrentTime);
        sync();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The message goes straight to the window, not to the root as in askWindowManager. With an empty
// event mask the server delivers it to the client that created the window, so this works with no
// manager running; whether the window closes is up to the program.
void XServer::closeWindow(const TopWindow& window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window.id, False, NoEventMask, &event);
    sync();
}

void XServer::askWindowManager(unsigned long window, const std::string& message,
                               const std::vector<long>& data)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, message.c_str(), False);
    event.xclient.format = 32;
    // A client message of format 32 has room for five values; further ones are dropped.
    for (std::size_t i = 0; i < data.size() && i < 5; ++i)
        event.xclient.data.l[i] = data[i];
    // Window managers listen on the root with these masks, so the message reaches them there,
    // while the event's window field says which window it is about.
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    sync();
}

// False here means that a name the server does not know yet is added, not refused.
long XServer::atom(const std::string& name) const
{
    return static_cast<long>(XInternAtom(display_, name.c_str(), False));
}

bool XServer::waitForWindowManager()
{
    if (windowIn(0, "_NET_SUPPORTING_WM_CHECK") == 0)
        return true; // none runs
    // A window mapped minimised: the manager takes it in (it gives it a WM_STATE) once it has
    // handled what came before, and neither shows it nor gives it the keyboard.
    const ::Window probe =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    // The hints have to be on the probe before it is mapped, because the manager reads the initial
    // state when it takes the window in.
    XWMHints hints{};
    hints.flags = StateHint;
    hints.initial_state = IconicState;
    XSetWMHints(display_, probe, &hints);
    XMapWindow(display_, probe);
    sync();
    // Only the manager sets WM_STATE on the probe, so its appearance is the answer. The probe is
    // destroyed whether or not it came, so none is left behind for windows() to meet.
    const bool answered =
        waitUntil([&] { return hasWmState(display_, probe); }, std::chrono::seconds(5));
    XDestroyWindow(display_, probe);
    sync();
    return answered;
}

void XServer::focus(const TopWindow& window)
{
    // Asked again until it holds: the request fails for a window that is not viewable (yet).
    const bool held = waitUntil([&] {
        // Goes to the server directly, past any window manager. A refusal is an X error that
        // ignoreErrors swallows; the question that follows shows whether the focus arrived.
        XSetInputFocus(display_, window.id, RevertToPointerRoot, CurrentTime);
        sync();
        ::Window holder = 0;
        int revertTo = 0;
        XGetInputFocus(display_, &holder, &revertTo);
        return holder == window.id;
    });
    if (!held)
        throw std::runtime_error("the window \"" + window.title + "\" did not take the keyboard");
}

std::optional<std::string> XServer::clipboard()
{
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom into = XInternAtom(display_, "LUMORA_TEST_CLIPBOARD", False);
    // The window is never shown; it is only the address for the answer. Each call has its own, so
    // a late answer to an earlier call is not taken for this one.
    const ::Window requester =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display_, clipboard, utf8, into, requester, CurrentTime);
    sync();
    XEvent event{};
    const bool answered = waitUntil(
        [&] { return XCheckTypedWindowEvent(display_, requester, SelectionNotify, &event) != 0; },
        std::chrono::seconds(5));
    std::optional<std::string> text;
    // With no owner, or one that cannot give UTF-8, the answer still comes but names no property.
    // That and a missing answer both return nothing.
    if (answered && event.xselection.property != None) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, requester, into, 0, 65536, True, AnyPropertyType, &type,
                               &format, &items, &after, &data) == Success && data) {
            text = std::string(reinterpret_cast<char*>(data), items);
            XFree(data);
        }
    }
    XDestroyWindow(display_, requester);
    sync();
    return text;
}

// The condition is tested before the clock, so it runs at least once, even with a bound of zero. A
// condition that itself blocks can stretch the wait beyond the bound.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace lumora::window
