/*
 * Opens the hidden window by tapping one spot on the menu, types the code and clears the stored
 * data, then checks that the game begins again without its progress.
 */
#include "framework/tools/hidden/hidden_window.h"
#include "game/core/game_settings.h"
#include "tests/game/services/phone_fixture.h"
#include "tests/support/touch.h"

namespace {

using namespace test;
using HiddenSpot = PhoneTest;

void TapLabel(const std::string& label) {
    const auto texts = World::FindAll<UiText>();
    const auto found = std::ranges::find(texts, label, &UiText::text);
    // A fatal assertion leaves only this helper, so the calling test goes on after a missing
    // label.
    ASSERT_NE(found, texts.end()) << label;
    Tap(*(*found)->Owner().Parent());
    RunSeconds(1);
}

TEST_F(HiddenSpot, OnTheMenuLeadsToClearDataWhichStartsTheGameAnew) {
    // Progress is stored first, or the count of zero at the end would prove nothing.
    game::GameSettings::NewGame();
    game::GameSettings::TaskIsComplete(3);
    StartGame("MainMenu");
    RunSeconds(1);
    const Spot spot(*World::FindByName("Spot"));
    for (int tap = 0; tap < 6; ++tap) Tap(spot);
    RunSeconds(1);
    Tap(*World::FindByName("InputField"));
    Type("8315");
    for (const char* label : {"Enter", "Clear data", "Close"}) TapLabel(label);

    EXPECT_TRUE(PlayUntil([] { return IsIn("Refill"); }, 20));
    EXPECT_EQ(game::GameSettings::FinishedVisits(), 0);
}

}  // namespace
