// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The test's Wayland client: wlroots' virtual pointer, the virtual keyboard and xdg-activation,
// spoken through libwayland's marshalling with their interfaces described here (no protocol
// files are generated for three requests each).
#include "wayland_input.h"

#include "typed_text.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace lumora::window {

namespace {

// The requests used, in the order the protocols number them; a type per argument, null for
// those that are no objects.
const wl_message virtualPointerRequests[] = {
    {"motion", "uff", nullptr},
    {"motion_absolute", "uuuuu", nullptr},
    {"button", "uuu", nullptr},
    {"axis", "uuf", nullptr},
    {"frame", "", nullptr},
};
// The numbers are the version, the request count and the event count; the counts must match the
// arrays they describe.
const wl_interface virtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 5,
                                              virtualPointerRequests, 0, nullptr};
// One entry per argument of the create request: the seat for "o", then the interface of the new
// object for "n".
const wl_interface* createVirtualPointerTypes[] = {&wl_seat_interface, &virtualPointerInterface};
const wl_message pointerManagerRequests[] = {
    {"create_virtual_pointer", "?on", createVirtualPointerTypes},
};
const wl_interface pointerManagerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 1,
                                              pointerManagerRequests, 0, nullptr};

const wl_message virtualKeyboardRequests[] = {
    {"keymap", "uhu", nullptr},
    {"key", "uuu", nullptr},
};
const wl_interface virtualKeyboardInterface = {"zwp_virtual_keyboard_v1", 1, 2,
                                               virtualKeyboardRequests, 0, nullptr};
const wl_interface* createVirtualKeyboardTypes[] = {&wl_seat_interface, &virtualKeyboardInterface};
const wl_message keyboardManagerRequests[] = {
    {"create_virtual_keyboard", "on", createVirtualKeyboardTypes},
};
const wl_interface keyboardManagerInterface = {"zwp_virtual_keyboard_manager_v1", 1, 1,
                                               keyboardManagerRequests, 0, nullptr};

const wl_message activationTokenRequests[] = {
    {"set_serial", "uo", nullptr},
    {"set_app_id", "s", nullptr},
    {"set_surface", "o", nullptr},
    {"commit", "", nullptr},
    {"destroy", "", nullptr},
};
// A single event with one string, which is why the listener in activationToken() is a table of one
// function.
const wl_message activationTokenEvents[] = {{"done", "s", nullptr}};
const wl_interface activationTokenInterface = {"xdg_activation_token_v1", 1, 5,
                                               activationTokenRequests, 1, activationTokenEvents};
const wl_interface* getActivationTokenTypes[] = {&activationTokenInterface};
const wl_message activationRequests[] = {
    {"destroy", "", nullptr},
    {"get_activation_token", "n", getActivationTokenTypes},
};
const wl_interface activationInterface = {"xdg_activation_v1", 1, 2, activationRequests, 0,
                                          nullptr};

// Each value is the request's index in its table above, and that index is what goes over the wire.
// Frame is 4 because "frame" is the fifth entry, so the unused "axis" has to keep its place.
enum : std::uint32_t { Motion = 0, MotionAbsolute = 1, Button = 2, Frame = 4 };
enum : std::uint32_t { Keymap = 0, Key = 1 };
enum : std::uint32_t { TokenCommit = 3, TokenDestroy = 4, GetActivationToken = 1 };
constexpr std::uint32_t KeymapFormatXkbV1 = 1;

// The keyboard's keys: the named keys a player presses, then one key for each character a test
// may type. The key at index i has the evdev code i + 1 (the XKB keycode i + 9).
std::vector<std::string> keySymbols()
{
    // A name's position here decides its key code, and keymapText() and keyCode() both count from
    // this list, so the order may change but the two must go on sharing it. The whole list has 178
    // entries, the last with XKB keycode 186, which leaves room under the keymap's maximum of 255.
    std::vector<std::string> symbols = {
        "Escape", "Return", "Tab", "BackSpace", "space", "Up", "Down", "Left", "Right",
        "Home", "End", "F1", "F4", "F10", "Alt_L", "Shift_L", "Control_L", "Super_L"};
    // Holds "U", up to six hexadecimal digits and the terminating null, enough for the highest
    // code point, U10FFFF.
    char name[8];
    const auto add = [&](std::uint32_t point) {
        std::snprintf(name, sizeof name, "U%04X", point);
        symbols.emplace_back(name);
    };
    // The range starts after the space, 0x20, which already has a key under its name; type() makes
    // the same exception.
    for (std::uint32_t point = 0x21; point <= 0x7E; ++point)
        add(point);
    // The 64 letters from А to я are contiguous, but Ё and ё lie outside that run and are added
    // one by one.
    for (std::uint32_t point = 0x410; point <= 0x44F; ++point)
        add(point);
    add(0x401); // Ё
    add(0x451); // ё
    return symbols;
}

// Writes an XKB keymap in which each symbol has a key of its own with a single level, so capitals
// and punctuation need no Shift. Index 0 gives "<K9> = 9;" and "key <K9> { [ Escape ] };". The
// modifier keys are looked up by name, and a list without one of them throws.
std::string keymapText(const std::vector<std::string>& symbols)
{
    std::string codes, keys;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const std::string code = std::to_string(i + 9);
        codes += "<K" + code + "> = " + code + ";\n";
        keys += "key <K" + code + "> { [ " + symbols[i] + " ] };\n";
    }
    const auto keyOf = [&](const std::string& symbol) {
        for (std::size_t i = 0; i < symbols.size(); ++i)
            if (symbols[i] == symbol)
                return "<K" + std::to_string(i + 9) + ">";
        throw std::logic_error("no key for " + symbol);
    };
    // The modifier_map lines tie the four modifier keys to Shift, Control, Mod1 and Mod4.
    return "xkb_keymap {\n"
           "xkb_keycodes \"test\" { minimum = 8; maximum = 255;\n" + codes + "};\n"
           "xkb_types \"test\" { include \"complete\" };\n"
           "xkb_compat \"test\" { include \"complete\" };\n"
           "xkb_symbols \"test\" {\n" + keys +
           "modifier_map Shift { " + keyOf("Shift_L") + " };\n"
           "modifier_map Control { " + keyOf("Control_L") + " };\n"
           "modifier_map Mod1 { " + keyOf("Alt_L") + " };\n"
           "modifier_map Mod4 { " + keyOf("Super_L") + " };\n"
           "};\n};\n";
}

const std::vector<std::string>& symbols()
{
    static const std::vector<std::string> all = keySymbols();
    return all;
}

// Gives the evdev code the key request carries, 8 less than the keycode in the keymap: "Escape" at
// index 0 is 1 here and 9 there. А, at index 112, is 113 here and 121 there. A symbol outside the
// list throws, so a test cannot silently type nothing.
std::uint32_t keyCode(const std::string& symbol)
{
    for (std::size_t i = 0; i < symbols().size(); ++i)
        if (symbols()[i] == symbol)
            return static_cast<std::uint32_t>(i + 1);
    throw std::runtime_error("the test keyboard has no key " + symbol);
}

std::uint32_t now()
{
    // The cast keeps the low 32 bits, so the millisecond count wraps after about 49.7 days; events
    // carry it only as a timestamp.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count());
}

// Collects what the registry announces during the constructor's first round trip; a member still
// null afterwards means the compositor did not offer that global.
struct Globals {
    wl_registry* registry;
    wl_proxy* seat = nullptr;
    wl_proxy* pointerManager = nullptr;
    wl_proxy* keyboardManager = nullptr;
    wl_proxy* activation = nullptr;
};

// Called once for each global the compositor announces. Those with other names are passed over,
// and the first seat is kept if there are several. Binding at version 1 matches the interface
// tables above.
void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t)
{
    auto& found = *static_cast<Globals*>(data);
    const auto bind = [&](const wl_interface& type) {
        return static_cast<wl_proxy*>(wl_registry_bind(registry, name, &type, 1));
    };
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !found.seat)
        found.seat = bind(wl_seat_interface);
    else if (std::strcmp(interface, pointerManagerInterface.name) == 0)
        found.pointerManager = bind(pointerManagerInterface);
    else if (std::strcmp(interface, keyboardManagerInterface.name) == 0)
        found.keyboardManager = bind(keyboardManagerInterface);
    else if (std::strcmp(interface, activationInterface.name) == 0)
        found.activation = bind(activationInterface);
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener registryListener = {global, globalRemoved};

} // namespace

WaylandInput::WaylandInput(const std::string& socket, int width, int height)
    : width_(width), height_(height)
{
    display_ = wl_display_connect(socket.c_str());
    if (!display_)
        throw std::runtime_error("cannot connect to the compositor at " + socket);
    Globals found{wl_display_get_registry(display_)};
    wl_registry_add_listener(found.registry, &registryListener, &found);
    // The registry's answers are dispatched inside this call, so `found` is complete when it
    // returns.
    roundTrip();
    wl_registry_destroy(found.registry); // what it bound stays; nothing more is listened for
    seat_ = found.seat;
    pointerManager_ = found.pointerManager;
    keyboardManager_ = found.keyboardManager;
    activation_ = found.activation;
    if (!seat_ || !pointerManager_ || !keyboardManager_ || !activation_)
        throw std::runtime_error("the compositor lacks a seat, virtual input or activation");

    // Request 0 of the manager creates the device. The final null stands in the argument list for
    // the new object's id, which libwayland fills in itself.
    pointer_ = wl_proxy_marshal_flags(pointerManager_, 0, &virtualPointerInterface, 1, 0, seat_,
                                      nullptr);
    keyboard_ = wl_proxy_marshal_flags(keyboardManager_, 0, &virtualKeyboardInterface, 1, 0,
                                       seat_, nullptr);
    const std::string keymap = keymapText(symbols());
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    // The terminating null is written and counted in the size sent below, as the text is handed
    // over as a C string in shared memory.
    if (fd < 0 || write(fd, keymap.c_str(), keymap.size() + 1) !=
                      static_cast<ssize_t>(keymap.size() + 1))
        throw std::runtime_error("cannot write the keymap");
    wl_proxy_marshal_flags(keyboard_, Keymap, nullptr, 1, 0, KeymapFormatXkbV1, fd,
                           static_cast<std::uint32_t>(keymap.size() + 1));
    // libwayland duplicates a descriptor when it marshals it, so this one can be closed before the
    // request is sent.
    close(fd);
    // Sends the queued requests and waits until the compositor has handled them, so the keymap is
    // in place before the first key and a protocol error shows up here.
    roundTrip();
}

WaylandInput::~WaylandInput()
{
    // Disconnecting ends every object of the connection in the compositor.
    if (display_)
        wl_display_disconnect(display_);
}

// Flushes what is queued and waits for the compositor's reply to it, dispatching events that
// arrive meanwhile. Callers rely on this to know that their input has reached sway.
void WaylandInput::roundTrip()
{
    if (wl_display_roundtrip(display_) < 0)
        throw std::runtime_error("the compositor closed the test's connection");
}

void WaylandInput::moveTo(int x, int y)
{
    // The position is sent together with the extent it is measured against: x 512 of a width of
    // 1024 is the middle of the screen.
    wl_proxy_marshal_flags(pointer_, MotionAbsolute, nullptr, 1, 0, now(),
                           static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                           static_cast<std::uint32_t>(width_), static_cast<std::uint32_t>(height_));
    // A frame closes a group of pointer events that belong together; the move is complete only
    // with it.
    wl_proxy_marshal_flags(pointer_, Frame, nullptr, 1, 0);
    roundTrip();
}

void WaylandInput::click(int x, int y)
{
    moveTo(x, y);
    // Press and release each get a frame of their own, so they count as two successive events.
    for (const std::uint32_t state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
        wl_proxy_marshal_flags(pointer_, Button, nullptr, 1, 0, now(), std::uint32_t{BTN_LEFT}, state);
        wl_proxy_marshal_flags(pointer_, Frame, nullptr, 1, 0);
    }
    roundTrip();
}

// Only queues the event; key() makes the round trip once its whole sequence is queued.
void WaylandInput::press(std::uint32_t key, bool down)
{
    wl_proxy_marshal_flags(keyboard_, Key, nullptr, 1, 0, now(), key,
                           std::uint32_t{down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                              : WL_KEYBOARD_KEY_STATE_RELEASED});
}

void WaylandInput::key(const std::string& keysymName, const std::string& modifierName)
{
    // Looked up before anything is pressed, so an unknown key name throws without leaving the
    // modifier held down.
    const std::uint32_t code = keyCode(keysymName);
    if (!modifierName.empty())
        press(keyCode(modifierName), true);
    press(code, true);
    press(code, false);
    // The modifier goes up after the key, so it is held for the whole stroke.
    if (!modifierName.empty())
        press(keyCode(modifierName), false);
    roundTrip();
}

// Turns each code point into the symbol name keySymbols() gave its key: "Ё" becomes U0401. A
// character without a key throws from key(), after those before it have been typed.
void WaylandInput::type(const std::string& utf8)
{
    char name[8];
    for (const std::uint32_t point : codePoints(utf8)) {
        std::snprintf(name, sizeof name, "U%04X", point);
        key(point == ' ' ? "space" : name);
    }
}

std::string WaylandInput::activationToken()
{
    std::string token;
    // The text is copied into the string because libwayland owns it only for the duration of the
    // call.
    const auto done = +[](void* data, wl_proxy*, const char* text) {
        *static_cast<std::string*>(data) = text;
    };
    void (*listener[])(void*, wl_proxy*, const char*) = {done};
    wl_proxy* request = wl_proxy_marshal_flags(activation_, GetActivationToken,
                                               &activationTokenInterface, 1, 0, nullptr);
    // libwayland takes a listener as an array of untyped function pointers and calls each with the
    // event's own arguments, so the signature of `done` must match the "s" of the event table.
    wl_proxy_add_listener(request, reinterpret_cast<void (**)(void)>(listener), &token);
    wl_proxy_marshal_flags(request, TokenCommit, nullptr, 1, 0);
    // The token comes as an event of its own and need not arrive by the first reply, so the loop
    // dispatches until it does; a lost connection ends it with roundTrip()'s exception.
    while (token.empty())
        roundTrip();
    // The flag also destroys the client's proxy, so no later event can reach the listener and the
    // local string it points to.
    wl_proxy_marshal_flags(request, TokenDestroy, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
    roundTrip();
    return token;
}

} // namespace lumora::window
