#include "game/stations/road/car_controller.h"
#include "game/stations/road/lane_order.h"
#include "game/stations/road/other_car.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

constexpr float kLookAhead = 12;
constexpr float kTooClose = 2.5f;
constexpr float kTapDistance = 2;  // above or below the car's picture
constexpr Vec2 kPictureOffset{2, -1.3f};

// Where the nearest such thing ahead of the car is.
template <class Thing>
std::optional<Vec2> NextAhead(const Object& car, float from, const auto& matters) {
    std::optional<Vec2> next;
    for (const Thing* thing : World::FindAll<Thing>()) {
        const Vec2 place = thing->Owner().Position();
        const float distance = place.x - car.Position().x;
        if (!thing->IsRunning() || distance < from || distance > kLookAhead || !matters(place)) continue;
        if (!next || place.x < next->x) next = place;
    }
    return next;
}

// 1 is up, -1 down: round a car in the own lane, or else towards the next pickup.
int ChooseStep(const Object& car) {
    const float lane_y = game::CarController::posY;
    const auto in_lane = [&](Vec2 place) { return std::abs(place.y - lane_y) < 0.1f; };
    const auto pickup = NextAhead<game::SetLayoutObjectRoad>(car, kTooClose, [](Vec2) { return true; });
    const auto obstacle = NextAhead<game::OtherCar>(car, 0, in_lane);
    if (obstacle && (!pickup || obstacle->x < pickup->x)) return lane_y > 0 ? -1 : 1;
    if (!pickup || in_lane(*pickup)) return 0;
    return pickup->y > lane_y ? 1 : -1;
}

// Steers by the lane buttons and by taps on the road in turn.
class RoadPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        const Scene& scene = World::ActiveScene();
        for (const char* path : {"Win/Panel/Board/Home", "Hud/PausePanel/Resume"}) {
            if (const auto point = TouchPoint(*scene.Find(path))) return hand.Tap(*point);
        }
        return Steer(hand, scene);
    }

private:
    Routine Steer(Hand& hand, const Scene& scene) {
        const Object& car = *scene.Find("Car");
        const int step = ChooseStep(car);
        if (step == 0) co_return;
        by_button_ = !by_button_;
        const Object& button = *scene.Find(step > 0 ? "Hud/SafeArea/Up" : "Hud/SafeArea/Down");
        const Vec2 spot = Vec2(car.Position()) + kPictureOffset + Vec2(0, kTapDistance * float(step));
        Routine touch = by_button_ ? TapOn(hand, button) : hand.Tap(OnScreen(spot));
        co_await touch;
    }

    bool by_button_ = false;
};

}  // namespace

void AddRoadPlayer(Players& players) {
    players["Road"] = std::make_unique<RoadPlayer>();
}

}  // namespace playtest
