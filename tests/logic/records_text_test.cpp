// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the records: Windows-1251 to UTF-8 and back, and score texts to numbers.
#include "board/failure.h"
#include "records/cp1251.h"
#include "records/score_text.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <optional>

namespace lumora {
namespace {

// The C library's own converter, to check the table against.
std::optional<std::string> iconvToUtf8(char byte)
{
    iconv_t converter = ::iconv_open("UTF-8", "CP1251");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char input[1] = {byte};
    char output[8] = {};
    char* in = input;
    char* out = output;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof output;
    const std::size_t result = ::iconv(converter, &in, &inLeft, &out, &outLeft);
    ::iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(output, sizeof output - outLeft);
}

TEST(Cp1251, agreesWithTheCLibraryOnEveryDefinedByte)
{
    int compared = 0;
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        const std::optional<std::string> expected = iconvToUtf8(byte);
        if (!expected)
            continue; // 0x98 has no character in the code page
        ++compared;
        EXPECT_EQ(utf8FromCp1251(std::string(1, byte)), *expected) << "byte " << value;
        EXPECT_EQ(cp1251FromUtf8(*expected), std::string(1, byte)) << "byte " << value;
    }
    EXPECT_EQ(compared, 255);
}

// Whatever a records file holds can be shown and typed back unchanged, 0x98 and NUL included.
TEST(Cp1251, keepsEveryByteThroughShowingAndTypingBack)
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    EXPECT_EQ(cp1251FromUtf8(utf8FromCp1251(bytes)), bytes);
}

TEST(Cp1251, writesAQuestionMarkForEachCharacterItLacks)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Иван", "\xC8\xE2\xE0\xED"},
        {"Zoë", "Zo?"},                 // Latin letters beyond ASCII are not in the code page
        {"日本", "??"},                  // three bytes each, one mark each
        {"a😀b", "a?b"},                // four bytes, one mark
        {"№ «ё» —", "\xB9 \xAB\xB8\xBB \x97"},
        {"bad\xC3", "bad?"},            // cut short
        {"\xC3(x", "?(x"},              // not followed by a continuation byte
        {"\xE0\x80\xAF", "?"},          // an overlong "/", refused
        {"\xED\xA0\x80", "?"},          // a surrogate, refused
        {"\x80\xBF", "??"},             // stray continuation bytes
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(cp1251FromUtf8(typed), stored) << typed;
}

TEST(ScoreText, acceptsAnOptionalSignAndDecimalDigitsInRange)
{
    const std::pair<const char*, std::int32_t> cases[] = {
        {"0", 0},          {"1500", 1500},       {"0500", 500},
        {"+7", 7},         {"-12", -12},         {"-0", 0},
        {"000000000000000000042", 42},           {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(scoreFromText(text), value) << text;
}

TEST(ScoreText, refusesAnythingElseQuotingTheText)
{
    const char* cases[] = {"",     "12a",        " 12",         "12 ",         "500\r\n",
                           "-",    "+",          "+-1",         "1 000",       "0x1F",
                           "$1F",  "1e3",        "2147483648",  "-2147483649", "99999999999999999999",
                           "١٢",   "１２"};
    for (const char* text : cases) {
        try {
            scoreFromText(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const Failure& failure) {
            EXPECT_EQ(std::string(failure.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace lumora
