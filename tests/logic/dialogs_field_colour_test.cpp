// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field colour: what the colour dialog is offered, and what OK and Cancel leave behind.
#include "board/colours.h"
#include "dialogs/field_colour.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using testing::FakePlatform;
using testing::FakeProgram;

constexpr Colour green{0, 255, 64}; // 4259584
constexpr Colour plum{142, 69, 133};
constexpr Colour sand{194, 178, 128};

std::array<Colour, 16> allWhite()
{
    std::array<Colour, 16> colours;
    colours.fill(colours::white);
    return colours;
}

class FieldColour : public ::testing::Test {
protected:
    FieldColour() { program.app.startUp(); }

    // One run of the dialog: the player notes what was offered, sets two custom colours and
    // confirms `chosen`, or cancels when it is empty.
    void runDialog(std::optional<Colour> chosen)
    {
        program.platform.colourPlayer = [this, chosen](Colour, std::array<Colour, 16>& custom) {
            offeredCustomColours.push_back(custom);
            custom[0] = plum;
            custom[15] = sand;
            return chosen;
        };
        form1::N15Click(program.app);
    }

    const std::vector<Colour>& preselected() const { return program.platform.preselectedColours; }
    Colour fieldColour() const { return program.app.form1.color; }

    FakeProgram program;
    std::vector<std::array<Colour, 16>> offeredCustomColours;
};

TEST_F(FieldColour, okWithoutTouchingAnythingSetsTheFieldToThePreselectedGreen)
{
    EXPECT_EQ(fieldColour(), colours::inactiveCaption);
    program.platform.colourPlayer = [](Colour offered, std::array<Colour, 16>&) { return offered; };
    form1::N15Click(program.app);
    EXPECT_EQ(preselected(), std::vector<Colour>{green});
    EXPECT_EQ(fieldColour(), green);
}

TEST_F(FieldColour, cancelChangesNothingAndIsNotRemembered)
{
    runDialog(std::nullopt);
    runDialog(std::nullopt);
    EXPECT_EQ(fieldColour(), colours::inactiveCaption);
    EXPECT_EQ(preselected(), (std::vector<Colour>{green, green}));
    // The custom colours set in a cancelled run are not offered again.
    ASSERT_EQ(offeredCustomColours.size(), 2u);
    EXPECT_EQ(offeredCustomColours[0], allWhite());
    EXPECT_EQ(offeredCustomColours[1], allWhite());
}

TEST_F(FieldColour, okRemembersTheColourAndTheCustomColoursForTheNextRun)
{
    runDialog(sand);
    EXPECT_EQ(fieldColour(), sand);
    runDialog(std::nullopt); // offers what the OK left; a Cancel keeps it
    runDialog(plum);
    EXPECT_EQ(fieldColour(), plum);
    runDialog(std::nullopt);

    EXPECT_EQ(preselected(), (std::vector<Colour>{green, sand, sand, plum}));
    std::array<Colour, 16> afterOk = allWhite();
    afterOk[0] = plum;
    afterOk[15] = sand;
    EXPECT_EQ(offeredCustomColours[1], afterOk);
    EXPECT_EQ(offeredCustomColours[2], afterOk);
    EXPECT_EQ(offeredCustomColours[3], afterOk);
    EXPECT_EQ(fieldColour(), plum);
}

// The dialog never reads the field colour: it offers its own remembered colour.
TEST_F(FieldColour, dialogOffersItsOwnColourNotTheFields)
{
    program.app.form1.color = plum;
    runDialog(std::nullopt);
    EXPECT_EQ(preselected(), std::vector<Colour>{green});
}

// A desktop that scribbles on the custom colours of a cancelled run does not reach what the
// dialog remembers.
class ScribblingDesktop final : public FakePlatform {
public:
    std::optional<Colour> chooseColour(Colour, std::array<Colour, 16>& customColours) override
    {
        customColours.fill(plum);
        return std::nullopt;
    }
};

TEST(FieldColourCancel, keepsNothingOfWhatTheDesktopLeftBehind)
{
    ScribblingDesktop desktop;
    Lumora app(desktop);
    desktop.app = &app;
    form1::N15Click(app);
    EXPECT_EQ(app.colorDialog1.customColors, allWhite());
    EXPECT_EQ(app.colorDialog1.color, green);
    EXPECT_EQ(app.form1.color, colours::inactiveCaption);
}

} // namespace
} // namespace lumora
