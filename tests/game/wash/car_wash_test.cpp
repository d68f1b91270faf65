/*
 * Plays the car wash with simulated touches and game time, then checks what the scene shows, which
 * sounds were heard and how clean the car is. Several tests begin in WaitForTheFirstClient, which
 * returns as soon as the sponge takes touches, so their waits count from that moment. Client looks
 * up the car being served, whose Dirt and Foam masks tell how far the scrubbing has come. Two
 * tests leave that course: one scrubs the cars with the director switched off, the other uses the
 * car and hose of a separate scene.
 */
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "framework/core/pause_manager.h"
#include "game/stations/wash/car_wash_manager.h"
#include "game/stations/wash/hose.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using namespace game::CarWash;
using testing::Contains;

constexpr const char* kHand = "Hint/Finger/Hand";

// Looks the car up anew at each call, so the result may change once a client has left. A test that
// needs one particular car keeps the reference.
Car& Client() {
    return *GameManager::Instance()->CurrentCar();
}

bool SpongeIsOut() {
    return At<game::FloorCloth>("Sponge").TakesTouches();
}

void WaitForTheFirstClient() {
    StartGame("CarWash");
    ASSERT_TRUE(RunUntil(SpongeIsOut, 10));
}

// Touches a coarse grid of the picture's visible points; true if that finishes the mask.
bool ScrubWhatShows(game::MaskCarWash& mask, const SpriteRenderer& layer) {
    // One copy of the texels serves all 100 points of the grid, 0.05 to 0.95 in steps of 0.1 both
    // ways.
    const Image picture = layer.sprite->CopyTexels();
    mask.StartMask();
    mask.Switch(true);
    Press(Spot::InWorld(mask.Area().Center()));
    for (float y = 0.05f; y < 1; y += 0.1f) {
        for (float x = 0.05f; x < 1; x += 0.1f) {
            // The fractions become texel indexes: on a picture 200 wide, x = 0.05 reads column 10.
            // Points with an alpha below 100 count as not visible and are left unscrubbed.
            if (picture.At(int(x * picture.width), int(y * picture.height)).a < 100) continue;
            // The same fractions are laid over the mask's area, so the picture is taken to fill
            // it: in an area from -2 to 2, x = 0.05 lands at -1.8.
            MoveTo(Spot::InWorld(mask.Area().min + Vec2(x, y) * mask.Area().Size()));
        }
    }
    Release();
    return RunUntil([&] { return mask.IsImageShown(); }, 2);
}

TEST(CarWash, ServesItsClientsAndCountsTheVisit) {
    const SceneValue count_quest("CarWash", "Director", "CarWash::GameManager", "countQuest");
    // The counts below are worked out from the scene's own value, so after a change to countQuest
    // they still fit and one expectation names the cause.
    const int clients = count_quest.As<int>();
    const std::string of_the_scene =
        " of the " + std::to_string(clients) + " clients of " + count_quest.Named();
    // A change to the scene is a change of the game: this says where it was made.
    EXPECT_TRUE(count_quest.Is(2, "a visit to the car wash has two clients"));
    const SceneValue greets("CarWash", "Director", "CarWash::GameManager", "audioPlay");
    EXPECT_TRUE(greets.Is(true, "the car wash greets its first client with n-10 or n-11"));
    Preferences::SetInt("CurrentTask", 4);
    StartGame("CarWash");
    ASSERT_TRUE(PlayUntil([] { return At("Lamps/Left/Light").IsActive(); }, 60));
    RunSeconds(0.9f);
    EXPECT_TRUE(At("Lamps/Right/Light").IsActive());
    EXPECT_FALSE(At("Lamps/Middle/Light").IsActive());
    // The car must still stand at 0 at 2.4 seconds after the left lamp lit and have moved by 2.7,
    // which pins its start between the two.
    RunSeconds(1.5f);
    EXPECT_EQ(Client().Owner().Position().x, 0);
    RunSeconds(0.3f);
    EXPECT_GT(Client().Owner().Position().x, 0);
    EXPECT_FALSE(At("Lamps/Left/Light").IsActive());

    ASSERT_TRUE(PlayUntil([] { return IsIn("Hangar"); }, 90));
    EXPECT_EQ(Preferences::GetInt("CurrentTask"), 5);
    // Either recording will do, so the two counts are added. With two clients the station greets
    // once and the second client's greeting is heard once.
    EXPECT_EQ(TimesHeard("n-10") + TimesHeard("n-11"), 1)
        << "the station's greeting, for the first" << of_the_scene;
    EXPECT_EQ(TimesHeard("n-17") + TimesHeard("n-18") + TimesHeard("n-19"), clients - 1)
        << "a client's greeting, for each but the first" << of_the_scene;
    EXPECT_EQ(TimesHeard("carWash_2"), clients) << "a rinse, for each" << of_the_scene;
    EXPECT_THAT(Logged(), Contains("Tween kill").Times(clients))
        << "the dirt's time limit, cut short for each" << of_the_scene;
}

TEST(CarWash, RinsesOnceIfTimeRunsOutWhileTheSpongeIsHeld) {
    WaitForTheFirstClient();
    // The press comes 29.5 seconds after the sponge came out and is held for one more, so that the
    // time limit falls within the hold.
    RunSeconds(29.5f);
    Press("Sponge");
    RunSeconds(1);
    ASSERT_FALSE(SpongeIsOut());
    MoveTo(Spot::InWorld({0, -2}), 10);
    // The held sponge has moved across the car, but after the time ran out it must not erase.
    EXPECT_EQ(Client().Dirt().CleaningPercent(), 0);
    Release();

    Client().Dirt().ShowImage();  // as if it had been scrubbed just enough: it reports a second later
    ASSERT_TRUE(RunUntil(SpongeIsOut, 15));
    // Forty seconds is longer than the dirt was given, so a time limit on the foam would show up
    // as a second rinse.
    RunSeconds(40);
    EXPECT_EQ(TimesHeard("carWash_2"), 1);
    EXPECT_TRUE(SpongeIsOut()) << "the foam waits for the child";
}

TEST(CarWash, ASpongeGrabbedEarlyErasesAndSoundsOnlyWhileItMoves) {
    WaitForTheFirstClient();
    RunSeconds(0.3f);
    Press("Sponge");
    RunSeconds(1);
    // Holding the sponge still makes no sound. The move makes one, and the two quiet seconds after
    // it must not add another.
    EXPECT_EQ(TimesHeard("graz"), 0);
    MoveTo(Spot::InWorld({-3, -2}), 15);
    EXPECT_GT(Client().Dirt().CleaningPercent(), 0.1f);
    RunSeconds(2);
    EXPECT_EQ(TimesHeard("graz"), 1);
}

TEST(CarWash, ASpongeLetGoInACornerComesBackWithinReach) {
    WaitForTheFirstClient();
    RunSeconds(0.6f);
    Drag("Sponge", Vec2(5, Screen::Height() - 5));  // under the home button
    RunSeconds(0.5f);
    const Rect view = Camera::Main()->View(), sponge = At<Collider>("Sponge").Bounds();
    // Two opposite corners are enough: if both lie in the view, the whole upright box does.
    EXPECT_TRUE(view.Contains(sponge.min) && view.Contains(sponge.max));
    Drag("Sponge", Spot::InWorld(Client().Dirt().Area().Center()));
    // Still being in this scene shows that neither drag set off the home button.
    EXPECT_TRUE(IsIn("CarWash"));
    EXPECT_GT(Client().Dirt().CleaningPercent(), 0);
}

TEST(CarWash, TheHintComesAndGoesWithTheChildsRestsAndAPauseDoesNotBringItBack) {
    const SceneValue wait("CarWash", "Director", "CarWash::TutorialManager", "timeWait");
    EXPECT_TRUE(wait.Is(4.0f, "the hand comes after four seconds of rest"));
    WaitForTheFirstClient();
    RunSeconds(wait.As<float>() + 0.3f);
    EXPECT_TRUE(At<SpriteRenderer>(kHand).IsRunning());
    EXPECT_GT(At("Sponge").LocalScale().x, 1.05f);

    Press("Sponge");
    Jov::PauseManager::SetPause(true);
    RunFrames(2);
    Jov::PauseManager::SetPause(false);
    // The finger stays down throughout, and 5.3 seconds is more than the 4 of the wait, so a pause
    // that restarted the hint's clock would bring the hand back here.
    RunSeconds(5.3f);
    EXPECT_FALSE(At<SpriteRenderer>(kHand).IsRunning());
    EXPECT_EQ(At("Sponge").LocalScale(), Vec2(1));

    Release();
    // The rest is counted from the release: 4.1 seconds later the hand is there again.
    RunSeconds(wait.As<float>() + 0.1f);
    EXPECT_TRUE(At<SpriteRenderer>(kHand).IsRunning());
}

TEST(CarWash, ACarThatComesAgainIsDirtyAgain) {
    WaitForTheFirstClient();
    Car& car = Client();
    // The car is washed and on its way out before GetCar is called on it again, so whatever the
    // first wash erased has to be restored.
    ASSERT_TRUE(PlayUntil([&] { return car.Owner().Position().x > 1; }, 60));
    car.GetCar();
    const auto shows = [&](const char* layer) {
        return car.Owner().Find(layer)->Require<SpriteRenderer>().IsRunning();
    };
    EXPECT_TRUE(shows("Body/Dirt") && shows("Body/Stains") && shows("Body/Foam/Rising"));
    EXPECT_EQ(car.FoamSprite().color.a, 0);
}

// The threshold counts a layer's whole box, and a child scrubs only where there is something to see.
TEST(CarWash, EveryLayerIsDoneByScrubbingWhatShows) {
    StartGame("CarWash");
    // With the director off the scene does not bring the cars in by itself, and the loop can park
    // them one after another.
    At("Director").SetActive(false);
    RunSeconds(7);
    for (Object* object : At("Cars").Children()) {
        SCOPED_TRACE(object->Name());
        object->SetPosition(At("Points/Parking").Position());
        const Car& car = object->Require<Car>();
        // The dirt is scrubbed where the ErasedDirt picture is visible, the foam where its own
        // sprite is. The dirt goes first, as in a visit.
        EXPECT_TRUE(ScrubWhatShows(car.Dirt(), object->Find("Body/ErasedDirt")->Require<SpriteRenderer>()));
        EXPECT_TRUE(ScrubWhatShows(car.Foam(), car.FoamSprite()));
    }
}

TEST(CarWash, TheHoseWashesTheCarWithTwoSkeletons) {
    StartGame("test/WashExtras");
    RunSeconds(1);
    auto& car = At<CarCarWash>("Car");
    auto& hose = At<WaterController>("Hose");
    EXPECT_EQ(car.FoamSprite().color.a, 0);
    car.GetCar();
    EXPECT_EQ(At<Skeleton>("Car/Twin").Attachment("Dveri polomka"), "");
    RunSeconds(1.1f);
    car.StartWash();
    RunSeconds(0.6f);
    EXPECT_FALSE(At<SpriteRenderer>("Car/Mud").IsRunning());

    Tap("Hose");
    // Until SetCleaningPosition names a mask, a tap on the hose only logs this line, so the call
    // has to come before the drag that is to wash.
    EXPECT_THAT(Logged(), Contains("mask null"));
    hose.SetCleaningPosition(&car.Dirt());
    Drag("Hose", Spot::InWorld({0, 0}));
    const float washed = car.Dirt().CleaningPercent();
    EXPECT_GT(washed, 0);

    hose.HideTube();
    RunFrames(2);
    // A drag across the car after HideTube must change nothing: the percentage stays as it was and
    // the hose ends at Away.
    Drag("Hose", Spot::InWorld({-3, -2}));
    RunSeconds(2);
    EXPECT_EQ(car.Dirt().CleaningPercent(), washed);
    EXPECT_EQ(At("Hose").Position(), At("Away").Position());

    car.MoveAway();
    EXPECT_EQ(At<Skeleton>("Car/Twin").AnimationName(), "Riding");
}

TEST(CarWash, CanBeLeftAtAnyMoment) {
    ExpectLeavingWorksAtAnyMoment("CarWash", 0.5f);
}

}  // namespace
}  // namespace test
