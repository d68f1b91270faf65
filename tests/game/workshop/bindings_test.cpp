// What a scene may bind or hold although the workshop's own does not.
#include "game/stations/workshop/piping_pieces.h"
#include "game/stations/workshop/water_oil.h"
#include "tests/game/workshop/workshop.h"

namespace test {
namespace {

TEST(WorkshopBindings, BrokenMotorOverLeavesAPuzzleForASecondBrokenPart) {
    OpenEngineBay("battery");
    ASSERT_TRUE(PlayUntil([] { return IsShown("Wires"); }));
    RunSeconds(2);
    // Ends the repair directly while the wires are still unsolved, so the battery is not mended by
    // play.
    At<Workshop::GameManager>("Director").BrokenMotorOver();
    ASSERT_TRUE(RunUntil([] { return IsShown("EngineBay") && !IsShown("Wires"); }, 3));

    std::vector<std::string> broken;
    for (const auto* part : World::FindAll<DetailController>()) {
        if (part->Broken()) broken.push_back(part->Owner().Name());
    }
    // ElementsAre with one matcher demands exactly one broken part. It must be one of the filters
    // or waters, so the battery no longer counts as broken and the visit has one puzzle left.
    EXPECT_THAT(broken, testing::ElementsAre(testing::AnyOf("filter1", "filter2", "water1", "water2")));
    EXPECT_TRUE(PlayUntil([] { return IsIn("Hangar"); }, 120));
}

TEST(WorkshopBindings, ABottleFollowsAnyFingerFromDragStartToDragStop) {
    OpenEngineBay("motor");
    // Goes straight to the liquids, without playing the motor's puzzle first.
    At<Workshop::BrokenMotorManager>("EngineBay/Manager").EditorWaterOil();
    RunSeconds(1.1f);
    auto& bottle = At<OilWaterController>("EngineBay/Liquids/Tray/OilBottle");
    const Vec2 stop{-3, 1};

    // The finger is put down at a fixed point and not on the bottle, so the bottle has to follow
    // it because of DragStart alone.
    Press(Spot::InWorld({0, 4}));
    bottle.DragStart();
    bottle.DragStart();  // one stop must do for both
    MoveTo(Spot::InWorld(stop), 10);
    RunFrames(2);
    bottle.DragStop();
    // The finger is still down, so a drag left over from the second start would carry the bottle
    // away from the stop.
    MoveTo(Spot::InWorld({3, 3}), 10);
    EXPECT_LT(Distance(Vec2(bottle.Owner().Position()), stop), 0.01f);
}

TEST(WorkshopBindings, PipingSpritesHoldsAPictureForEachShape) {
    StartGame("Workshop");
    Build(R"(
      - name: Spare
        PipingSprites:
          pipe: "workshop/wires:pipe"
          triangle: "workshop/wires:triangle"
          angle: "workshop/wires:angle"
          cross: "workshop/wires:cross"
          start_end: "workshop/wires:start_end"
    )");
    const auto& set = At<PipingSprites>("Spare");
    std::vector<std::string> names;
    // Every picture is named like its field, so a getter that returned a neighbour's picture would
    // show a wrong name at its place in the list.
    for (const SpriteRef& picture : {set.pipe(), set.triangle(), set.angle(), set.cross(), set.start_end()})
        names.emplace_back(picture->ShortName());
    EXPECT_THAT(names, testing::ElementsAre("pipe", "triangle", "angle", "cross", "start_end"));
}

}  // namespace
}  // namespace test
