// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, the dispatcher and the routing of window events.
#include "app/lumora.h"

#include "app/menu.h"
#include "board/failure.h"
#include "records/new_record.h"
#include "records/records_window.h"

#include <utility>

namespace lumora {

namespace {

// The code point of the last UTF-8 character of a text.
char32_t lastCharacter(const std::string& text)
{
    std::size_t start = text.size();
    // UTF-8 continuation bytes look like 10xxxxxx, so this steps back over them and stops just
    // after the lead byte.
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    // Empty text, or continuation bytes alone, gives 0, which sorts below "." and so gets no full
    // stop.
    if (start == 0)
        return 0;
    --start;
    const auto lead = static_cast<unsigned char>(text[start]);
    char32_t code = lead;
    int continuation = 0;
    if (lead >= 0xF0) { code = lead & 0x07u; continuation = 3; }
    else if (lead >= 0xE0) { code = lead & 0x0Fu; continuation = 2; }
    else if (lead >= 0xC0) { code = lead & 0x1Fu; continuation = 1; }
    // Each continuation byte adds six bits: "я" is D1 8F, so 0x11 shifted by six, with 0x0F, gives
    // 0x44F. The size check keeps a sequence cut short from reading past the end.
    for (int i = 1; i <= continuation && start + static_cast<std::size_t>(i) < text.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[start + static_cast<std::size_t>(i)]) & 0x3Fu);
    return code;
}

} // namespace

std::string errorBoxText(const std::string& message)
{
    // "Out of memory" gains a stop; a text ending in "!" (0x21) or "." (0x2E) stays as it is, but
    // one ending in "?" (0x3F) gains one too.
    if (!message.empty() && lastCharacter(message) > U'.')
        return message + ".";
    return message;
}

// Only Failure and std::bad_alloc are caught; any other exception passes on to the caller.
bool Lumora::dispatch(const std::function<void()>& handler,
                      const std::function<void()>& beforeReport)
{
    std::string message;
    try {
        handler();
        return true;
    } catch (const Failure& failure) {
        message = failure.what();
    } catch (const std::bad_alloc&) {
        message = "Out of memory";
    }
    // This runs outside the try block, so an exception thrown here is not turned into an error
    // box.
    if (beforeReport)
        beforeReport();
    platform.showError(errorBoxText(message));
    return false;
}

bool Lumora::play(const BoardCommand& command)
{
    // Taken before the handler runs, since the narrator needs the board as it was.
    const BoardSnapshot before = snapshotOf(form1);
    // What a failing command did is told before its failure is reported, as it is seen.
    bool told = false;
    const auto tellChanges = [&] {
        told = true;
        tell(FormId::Form1, narrator_.lineFor(command, before, *this));
    };
    const bool completed = dispatch([&] { runBoardCommand(*this, command); }, tellChanges);
    // After a success dispatch has not called tellChanges, so it is called here; the flag keeps a
    // failed command from being told twice.
    if (!told)
        tellChanges();
    return completed;
}

void Lumora::tell(FormId window, std::string line)
{
    if (!line.empty())
        announcements_.push_back({window, std::move(line)});
}

// The exchange leaves an empty list behind, so each line is handed out once.
std::vector<SpokenLine> Lumora::takeAnnouncements() { return std::exchange(announcements_, {}); }

void Lumora::startUp()
{
    // The generator is seeded once, before any window exists.
    form1.game.randomState = platform.utcMillisecondsOfDay();
    dispatch([this] { form1::FormCreate(*this); });
    dispatch([this] { form3::FormCreate(*this); });
    dispatch([this] { form6::FormCreate(*this); });
}

void Lumora::formShown(FormId form)
{
    switch (form) {
    case FormId::Form3: dispatch([this] { form3::FormShow(*this); }); break;
    case FormId::Form6: dispatch([this] { form6::FormShow(*this); }); break;
    default: break;
    }
}

void Lumora::formClosing(FormId form)
{
    // The result of dispatch is dropped, so the caller does not learn that a close event failed.
    switch (form) {
    case FormId::Form1: dispatch([this] { form1::FormClose(*this); }); break;
    case FormId::Form3: dispatch([this] { form3::FormClose(*this); }); break;
    case FormId::Form5: dispatch([this] { form5::FormClose(*this); }); break;
    default: break;
    }
}

} // namespace lumora
