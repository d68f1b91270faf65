/*
 * Checks collider shapes, overlap queries, trigger reports and the motion of bodies, on scenes
 * built from text. Shapes are asked directly, straight after Build, while triggers and bodies need
 * frames to run, because they work in physics steps of 1/50 second. Sensor notes what its own
 * object is told, so both sides of a contact can be compared.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "tests/support/support.h"

namespace test {
namespace {

using testing::ElementsAre;

struct Sensor : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Owner().Name());
        // Hides the object from inside the report, so the physics code must cope with a collider
        // that drops out while contacts are being told.
        if (hides_on_enter) Owner().SetActive(false);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().Name()); }

    std::vector<std::string> heard;
    int stays = 0;
    bool hides_on_enter = false;
};

TEST(Collider, ShapesFollowTheWholeTransform) {
    Build(R"(
- {name: Mirrored, scale: [-2, 1], BoxCollider: {size: [1, 1], offset: [1, 0]}}
- {name: Turned, angle: 45, BoxCollider: {size: [4, 0.2]}}
- {name: Oval, scale: [3, 1], CircleCollider: {radius: 1}}
- {name: Cup, PolygonCollider: {points: [[-2, 2], [-2, -2], [2, -2], [2, 2], [1, -1], [-1, -1]]}}
- {name: Fitted, SpriteRenderer: {size: [4, 2]}, BoxCollider: {padding: 0.5}}
)");
    // Each outside point would pass if part of the transform or shape were ignored. Mirrored spans
    // x from -3 to -1, as its offset is mirrored and doubled too. Oval fails at (2.5, 0.8) because
    // 0.69 + 0.64 is above 1, though its bounding box holds the point. Cup is hollow at the
    // origin, and Fitted adds 0.5 on each side, reaching 2.5 by 1.5.
    const struct {
        const char* name;
        Vec2 inside, outside;
    } cases[] = {{"Mirrored", {-2.9f, 0}, {2, 0}},
                 {"Turned", {1, 1}, {1, -1}},
                 {"Oval", {2.9f, 0}, {2.5f, 0.8f}},
                 {"Cup", {0, -1.5f}, {0, 0}},
                 {"Fitted", {2.4f, 1.4f}, {2.4f, 1.6f}}};
    for (const auto& [name, inside, outside] : cases) {
        EXPECT_TRUE(At<Collider>(name).Contains(inside)) << name;
        EXPECT_FALSE(At<Collider>(name).Contains(outside)) << name;
    }
}

TEST(Collider, OverlapsByCrossingOrEnclosingButNotWhenCollapsedOrOff) {
    Build(R"(
- {name: Bar, BoxCollider: {size: [6, 1]}}
- {name: Crossing, BoxCollider: {size: [1, 6]}}
- {name: Enclosed, at: [2, 0], CircleCollider: {radius: 0.1}}
- {name: Enclosing, CircleCollider: {radius: 9}}
- {name: NearCorner, at: [3.8, 1.3], CircleCollider: {radius: 1}}
- {name: Collapsed, scale: 0, BoxCollider: {}}
- {name: Off, BoxCollider: {enabled: false}}
)");
    std::vector<std::string> names;
    for (const Collider* other : At<Collider>("Bar").Overlapping()) names.push_back(other->Owner().Name());
    // Crossing has no corner inside Bar, and Enclosing has no edge that meets it, so testing
    // corners or edges alone would miss one of them. NearCorner is 1.13 from the corner at (3,
    // 0.5), beyond its radius of 1, although the bounding boxes overlap.
    EXPECT_THAT(names, ElementsAre("Crossing", "Enclosed", "Enclosing"));
    EXPECT_FALSE(At<Collider>("Collapsed").Contains({0, 0}));
}

// A shape beyond the world could never be touched or reached: it stays on its object.
TEST(Collider, APlaceBeyondTheWorldIsAFaultAndTheShapeStaysOnItsObject) {
    Build(R"(
- {name: Box, BoxCollider: {size: [1, 1], offset: [1e30, 0]}}
- {name: Circle, CircleCollider: {radius: 1, offset: [0, -1e30]}}
- {name: Polygon, SpriteRenderer: {size: [2, 2]}, PolygonCollider: {points: [[0, 0], [1e30, 0], [0, 1]]}}
)");
    EXPECT_THAT(TakeErrors(), ElementsAre("test:2: '1e30' is outside the range -10000 to 10000",
                                          "test:3: '-1e30' is outside the range -10000 to 10000",
                                          "test:4: '1e30' is outside the range -10000 to 10000"));
    for (const char* name : {"Box", "Circle", "Polygon"}) {
        // The point lies outside the triangle as written, so for the polygon this shows that the
        // whole point list was given up, not just the bad corner.
        EXPECT_TRUE(At<Collider>(name).Contains({-0.4f, -0.4f})) << name;
    }
}

TEST(Triggers, ReportEachOtherWhenMovedByPosition) {
    Build("[{name: Car, at: [-5, 0], BoxCollider: {}}, {name: Coin, CircleCollider: {}}]");
    auto& car = At("Car").Add<Sensor>();
    auto& coin = At("Coin").Add<Sensor>();
    RunFrames(3);
    At("Car").SetPosition(Vec2(0.5f, 0));
    RunSeconds(1);
    // One second has 50 steps: the first reports the enter and the other 49 the stay.
    EXPECT_EQ(car.stays, 49);
    At("Car").SetPosition(Vec2(5, 0));
    RunFrames(3);
    EXPECT_THAT(coin.heard, ElementsAre("enter Car", "exit Car"));

    coin.hides_on_enter = true;
    At("Car").SetPosition(Vec2(0, 0));
    RunFrames(4);
    // The coin hides itself during its own enter report, yet the car still gets a matching pair of
    // enter and exit.
    EXPECT_THAT(car.heard, ElementsAre("enter Coin", "exit Coin", "enter Coin", "exit Coin"));

    coin.hides_on_enter = false;
    At("Coin").SetActive(true);
    RunFrames(2);
    car.heard.clear();
    At("Coin").Destroy();
    RunFrames(4);
    // Unlike hiding, destroying the other object brings no exit report.
    EXPECT_TRUE(car.heard.empty());
}

TEST(Body, AForceActsForOneStep) {
    Build("[{name: Toy, Body: {gravity_scale: 0, turn_drag: 0, mass: 2}}]");
    At<Body>("Toy").AddForce({100, 0, 0});
    At<Body>("Toy").AddTorque(50);
    RunSeconds(1);
    // The force gives 100 / 2 * 0.02 = 1 unit a second and is then gone, so the toy coasts about
    // one unit. A lasting force would carry it much further.
    EXPECT_NEAR(At("Toy").Position().x, 1, 1e-3);
    // The torque gives 50 * 0.02 = 1 radian a second, so the mass of 2 does not slow the turn.
    EXPECT_NEAR(At("Toy").Angle(), glm::degrees(1.0f), 0.1);
}

}  // namespace
}  // namespace test
