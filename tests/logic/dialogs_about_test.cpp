// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window's labels and its mail link, and the Help window's text.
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
