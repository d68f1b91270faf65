// Operations that the wash scenes do not call.
#include "game/stations/wash/floor_cloth.h"
#include "game/stations/wash/hose.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

template <class Tool>
void ExpectFollowsFromDragStartToDragStop(Tool& tool) {
    const Vec2 stop{-3, 1};
    // The finger goes down at a fixed point and the drag begins by a direct call, so the tool
    // follows because of DragStart and not because it was picked up.
    Press(Spot::InWorld({0, 4}));
    tool.DragStart();
    MoveTo(Spot::InWorld(stop), 10);
    RunFrames(2);
    tool.DragStop();
    // The finger is still down here. A tool that went on following after DragStop would end near
    // {3, 3} instead of within 0.01 of the stop.
    MoveTo(Spot::InWorld({3, 3}), 10);
    EXPECT_LT(Distance(Vec2(tool.Owner().Position()), stop), 0.01f);
}

TEST(WashBindings, TheHoseComesBackAndCanBeLed) {
    StartGame("test/WashExtras");
    RunSeconds(1);
    auto& hose = At<game::CarWash::WaterController>("Hose");
    hose.HideTube();
    RunSeconds(2);
    hose.ShowTube();
    RunSeconds(2);
    EXPECT_EQ(At("Hose").Position(), At("Hook").Position());
    ExpectFollowsFromDragStartToDragStop(hose);
}

TEST(WashBindings, TheSpongeCanBeLed) {
    StartGame("CarWash");
    auto& sponge = At<game::FloorCloth>("Sponge");
    ASSERT_TRUE(PlayUntil([&] { return sponge.TakesTouches(); }));
    RunSeconds(1);
    ExpectFollowsFromDragStartToDragStop(sponge);
}

}  // namespace
}  // namespace test
