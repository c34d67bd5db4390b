// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window's labels and its mail link, and the Help window's text.
#include "app/lumora.h"
#include "dialogs/about.h"
#include "dialogs/help_text.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::FakeProgram;

TEST(AboutWindow, mailLinkIsHandedToTheDesktopAndNothingElseHappens)
{
    FakeProgram program;
    EXPECT_TRUE(program.app.dispatch([&] { form2::Label3Click(program.app); }));
    EXPECT_EQ(program.platform.openedUrls,
              std::vector<std::string>{std::string("mailto:") + LUMORA_CONTACT_ADDRESS});
    EXPECT_TRUE(program.platform.errors.empty());
    EXPECT_TRUE(program.platform.events.empty()); // the About window stays open
    EXPECT_EQ(program.app.takeAnnouncements(), std::vector<SpokenLine>{});
}

// A desktop without a mail program shows nothing either; a player who cannot see the screen is
// told, with the address to write to.
TEST(AboutWindow, noMailProgramIsToldToAScreenReaderOnly)
{
    FakeProgram program;
    program.platform.opensUrls = false;
    EXPECT_TRUE(program.app.dispatch([&] { form2::Label3Click(program.app); }));
    EXPECT_TRUE(program.platform.errors.empty());
    EXPECT_TRUE(program.platform.events.empty());
    EXPECT_EQ(program.app.takeAnnouncements(),
              (std::vector<SpokenLine>{{FormId::Form2, std::string("Почтовая программа не открылась. "
                                                                   "Адрес для писем ") +
                                                           LUMORA_CONTACT_ADDRESS + "."}}));
    EXPECT_EQ(contactWords(), std::string("e-mail ") + LUMORA_CONTACT_ADDRESS);
}

TEST(AboutWindow, labelsStandAtTheirPlacesWithTheContactAddress)
{
    const AboutWindow about;
    struct Expected {
        const Label& label;
        int left, top;
    };
    const Expected places[] = {
        {about.Label4, 16, 0}, {about.Label1, 8, 40}, {about.Label3, 39, 72}, {about.Label2, 8, 104}};
    for (const Expected& expected : places) {
        SCOPED_TRACE(expected.label.text);
        EXPECT_EQ(expected.label.left, expected.left);
        EXPECT_EQ(expected.label.top, expected.top);
        EXPECT_TRUE(expected.label.visible);
        EXPECT_FALSE(expected.label.text.empty());
    }
    EXPECT_EQ(about.Label4.text, "Lumora версия 1.0");
    EXPECT_EQ(about.Label3.text, std::string("e-mail: ") + LUMORA_CONTACT_ADDRESS);
    EXPECT_EQ(contactAddress(), LUMORA_CONTACT_ADDRESS);
}

// The memo's text is its nineteen lines, each kept whole with its trailing blank.
TEST(HelpText, isTheNineteenLinesJoinedLineByLine)
{
    const std::string text = helpText();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    ASSERT_EQ(lines.size(), 19u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], helpLines()[i]) << i + 1;
    // Every line but those ending a sentence or the text keeps its trailing blank.
    for (int line : {5, 13, 18, 19})
        EXPECT_NE(lines[static_cast<std::size_t>(line - 1)].back(), ' ') << line;
    int blankEnded = 0;
    for (const std::string& line : lines)
        blankEnded += line.back() == ' ';
    EXPECT_EQ(blankEnded, 15);
}

} // namespace
} // namespace lumora

namespace lumora {
namespace {

// The sentences of the memo's text, as it shows them: each ends with its full stop or
// exclamation mark and the blank or line break after it.
std::vector<std::string> shownSentences()
{
    std::vector<std::string> sentences(1);
    const std::string text = helpText();
    for (std::size_t i = 0; i < text.size(); ++i) {
        sentences.back() += text[i] == '\n' ? ' ' : text[i];
        if ((text[i] == '.' || text[i] == '!') && i + 1 < text.size() &&
            (text[i + 1] == ' ' || text[i + 1] == '\n')) {
            sentences.emplace_back();
            ++i;
        }
    }
    return sentences;
}

std::string digitsOf(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

// A screen reader reads the rules sentence by sentence, each the shown sentence with its
// numbers, in words without symbols.
TEST(HelpText, isReadInWholeSentencesWithoutSymbols)
{
    const std::vector<std::string> shown = shownSentences();
    ASSERT_EQ(shown.size(), std::size_t{HelpSentenceCount});
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string_view read = helpSentences()[i];
        SCOPED_TRACE(std::string(read));
        EXPECT_EQ(read.find_first_of(":\"()*=-"), std::string_view::npos);
        EXPECT_EQ(digitsOf(read), digitsOf(shown[i]));
        EXPECT_TRUE(read.back() == '.' || read.back() == '!');
    }
    // The memo's cursor is in the sentence whose character it stands on (characters, not bytes).
    EXPECT_EQ(helpSentenceAt(0), 0);
    const std::u32string_view first = U"Цель игры: найти пары одинаковых картинок. ";
    EXPECT_EQ(helpSentenceAt(first.size() - 1), 0) << "the blank after the full stop";
    EXPECT_EQ(helpSentenceAt(first.size()), 1);
    EXPECT_EQ(helpSentenceAt(100000), HelpSentenceCount - 1);
}

} // namespace
} // namespace lumora
