/*
 * Replaces the card tray's template with one that carries a PanelController and checks that the
 * tray stops at that controller's places, shown and hidden, while the visit still plays to its
 * end.
 */
#include "engine/scene/assets.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/play.h"

namespace test {
namespace {

TEST(BodyShop, ACardTrayWithAPanelControllerStopsWhereThatSays) {
    constexpr const char* kTray = "templates/painting/part_tray.yaml";
    const TemporaryFolder variant;
    // The real template is copied under a second name, since its replacement builds on it.
    variant.Write("templates/plain_tray.yaml", Assets::Read(kTray).value());
    variant.Write(kTray, R"(
      template: plain_tray
      override:
        Tray:
          PanelController: {Vertical: true, panelRectTransform: ., yVisiblePosition: -120, yInvisiblePosition: 200}
    )");
    // Must come before StartGame, which loads the tray.
    Assets::AddRoot(variant.Path());
    StartGame("RepairCar");
    const auto rests_at = [](float y) {
        RunSeconds(1.5f);
        EXPECT_NEAR(At<UiRect>("Parts/Tray").AnchoredPosition().y, y, 0.5f);
    };

    ASSERT_TRUE(
        PlayUntil([] { return At("Parts/Tray").Position().y < At("Parts/Hidden").Position().y - 1; }));
    rests_at(-120);
    ASSERT_TRUE(PlayUntil([] { return std::ranges::count(Traced("sound", "name"), "n-35") > 0; }));
    rests_at(200);
    EXPECT_TRUE(PlayUntil([] { return !IsIn("RepairCar"); }));
}

}  // namespace
}  // namespace test
