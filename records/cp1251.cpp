// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion between the records files' code page (Windows-1251) and UTF-8.
#include "records/cp1251.h"

#include <array>
#include <cstdint>

namespace lumora {

namespace {

// The characters of bytes 0x80..0xFF; bytes below 0x80 are ASCII.
constexpr std::array<char16_t, 128> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98: 0x98 is undefined
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0: А..Я
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0: а..я
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Three bytes are the longest form needed: the one caller passes ASCII values or entries of
// upperHalf, the largest of which is 0x2122.
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // U+0410 gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x10 = 0x90.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char byteFor(char32_t code)
{
    if (code < 0x80)
        return static_cast<char>(code);
    // Searches the decoding table backwards, so both directions share one table: U+0410 stands at
    // index 64 and gives 0x80 + 64 = 0xC0.
    for (std::size_t index = 0; index < upperHalf.size(); ++index)
        if (upperHalf[index] == code)
            return static_cast<char>(0x80 + index);
    return '?';
}

// Decodes one UTF-8 character at `at`, advancing past it; malformed input yields nothing
// and advances by one byte.
bool nextCharacter(std::string_view text, std::size_t& at, char32_t& code)
{
    // The caller must keep `at` below text.size(), as this byte is read unchecked.
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) { code = lead; ++at; return true; }
    // `minimum` is the smallest code that needs this length; the last line uses it to refuse
    // longer spellings of a smaller code.
    if ((lead & 0xE0) == 0xC0) { length = 2; code = lead & 0x1Fu; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; code = lead & 0x0Fu; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; code = lead & 0x07u; minimum = 0x10000; }
    else { ++at; return false; }
    // Checked before the loop, which could otherwise read past the end of a text cut off inside a
    // character.
    if (at + static_cast<std::size_t>(length) > text.size()) { ++at; return false; }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // start: D0 41 becomes "?A".
        if ((next & 0xC0) != 0x80) { ++at; return false; }
        code = (code << 6) | (next & 0x3Fu);
    }
    at += static_cast<std::size_t>(length);
    // The whole sequence is already passed here, so an overlong form such as C0 80, a surrogate or
    // a code above 0x10FFFF costs one "?" in all.
    return code >= minimum && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

std::string utf8FromCp1251(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the table without
        // this cast.
        const auto value = static_cast<unsigned char>(byte);
        appendUtf8(text, value < 0x80 ? value : upperHalf[value - 0x80u]);
    }
    return text;
}

std::string cp1251FromUtf8(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t code = 0;
        // Each call moves `at` by at least one byte and adds one byte here, so the loop ends and
        // the reserved size suffices.
        bytes += nextCharacter(text, at, code) ? byteFor(code) : '?';
    }
    return bytes;
}

} // namespace lumora
