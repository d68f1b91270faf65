/*
 * Plays the two scenes with paint work, each Act choosing one step from what the scene shows at
 * that moment. Both share PickOrSpray, which picks a colour until the spray is ready and then
 * sprays while the mask is working. The body shop comes to it only when there is no line to cut
 * and no part to fit.
 */
#include "game/stations/painting/body_shop/cut_line.h"
#include "game/stations/painting/body_shop/game_manager.h"
#include "game/stations/painting/body_shop/part_card.h"
#include "tools/playtest/players/habits.h"
#include "tools/playtest/players/players.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kLookSeconds = 1.6f;
constexpr int kSprayRows = 5;
constexpr float kGrindSpeed = 0.3f;
constexpr int kTrackStride = 6;

// A child first looks at what a tray has brought in.
Routine LookAndTap(Hand& hand, const Object& object) {
    // Tested before the wait, so that nothing is lost on an object out of reach. TapOn looks for
    // the point afresh afterwards, as the object may have moved.
    if (!TouchPoint(object)) co_return;
    co_await Wait::Seconds(kLookSeconds);
    co_await TapOn(hand, object);
}

Routine PickWishedColor(Hand& hand, const ShopCar& car) {
    const std::string pot = "Colors/Panel/" + NameOf(car.PaintingColor()) + "/Button";
    if (const Object* button = World::ActiveScene().Find(pot)) co_await LookAndTap(hand, *button);
}

// To and fro over the whole box, until the rest of the old paint begins to fade.
Routine SprayOver(Hand& hand, const Painting::SprayController& can, const MaskCamera& mask) {
    const auto grip = TouchPoint(can.Owner());
    if (!grip) co_return;
    hand.Down(*grip);
    // The paint lands away from the finger by the can's reach, so the finger's box is the mask's
    // area moved back by as much.
    const Rect box = Rect::Around(mask.Area().Center() - can.Reach(), mask.Area().Size());
    Routine strokes = Scrub(hand, box, kSprayRows, [&mask] { return !mask.IsWorking(); });
    co_await strokes;
}

Routine PickOrSpray(Hand& hand) {
    const ShopDirector& director = *World::Find<ShopDirector>();
    const ShopCar& car = director.Car();
    if (!director.GetSpray().IsReady()) {
        co_await PickWishedColor(hand, car);
    } else if (const MaskCamera& mask = car.CurrentObjectToPaint()->Mask(); mask.IsWorking()) {
        co_await SprayOver(hand, director.GetSpray(), mask);
    }
}

Routine CutRound(Hand& hand, const Test::Test& line) {
    const std::vector<Vec2> track = line.Track();
    hand.Down(OnScreen(track.front()));
    // Glides to points 0, 6, 12 and so on, and starts no further stroke once the line is no longer
    // being cut.
    for (std::size_t i = 0; i < track.size() && line.IsCutting(); i += kTrackStride) {
        co_await hand.Glide(OnScreen(track[i]), kGrindSpeed);
    }
    hand.Up();
}

class PaintShopPlayer final : public Player {
public:
    Routine Act(Hand& hand) override { return PickOrSpray(hand); }
};

class BodyShopPlayer final : public Player {
public:
    Routine Act(Hand& hand) override {
        for (const auto* line : World::FindAll<Test::Test>()) {
            // Cutting comes before parts and paint. Act is no coroutine here: it chooses at once
            // and returns the routine of the chosen step.
            if (line->IsCutting()) return CutRound(hand, *line);
        }
        for (const auto* card : World::FindAll<DetailsControllerInPanel>()) {
            const auto* body = World::Find<InitBrokenCar>();
            // A card counts only if the car's body accepts its part and it can be touched now.
            if (body && body->ChekDetails(card->DetailID()) && TouchPoint(card->Owner())) {
                return LookAndTap(hand, card->Owner());
            }
        }
        return PickOrSpray(hand);
    }
};

}  // namespace

void AddPaintPlayers(Players& players) {
    players["Painting"] = std::make_unique<PaintShopPlayer>();
    players["RepairCar"] = std::make_unique<BodyShopPlayer>();
}

}  // namespace playtest
