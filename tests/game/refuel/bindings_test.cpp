/*
 * Calls the director's CarMakeOrder operation by name and checks that exactly one skeleton then
 * plays the Stopping animation, where none did a second after the start.
 */
#include "engine/animation/skeleton.h"
#include "engine/scene/schema.h"
#include "tests/support/play.h"

namespace test {
namespace {

TEST(RefuelBindings, CarMakeOrderStopsTheCar) {
    StartGame("Refill");
    RunSeconds(1);
    const auto stopping = [] {
        return std::ranges::count_if(World::FindAll<Skeleton>(), [](const Skeleton* skeleton) {
            return skeleton->AnimationName() == "Stopping";
        });
    };
    ASSERT_EQ(stopping(), 0);
    Schema::FindOperation(At("Director"), "CarMakeOrder")();
    EXPECT_EQ(stopping(), 1);
}

}  // namespace
}  // namespace test
