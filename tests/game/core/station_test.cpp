/*
 * Plays the parts that stations share, in the scene test/Client: the client's car and driver, a
 * tool to drag, the fade and the street. The fixture loads the scene and keeps handles to the car
 * and the tool. Tests subscribe Note actions to events, let time run and compare the notes, which
 * shows both what was reported and in which order. Several then load another scene or disable a
 * listener, to check that pending steps end with their owner.
 */
#include "engine/audio/sound_clip.h"
#include "engine/scene/stage.h"
#include "framework/audio/audio_controller.h"
#include "game/core/fade_screen.h"
#include "game/core/passers_by.h"
#include "game/core/station_bases.h"
#include "game/core/tap_handlers.h"
#include "tests/support/play.h"
#include "tests/support/touch.h"

namespace game {
namespace {

using namespace test;
using namespace testing;

class Station : public Test {
protected:
    void SetUp() override {
        StartGame("test/Client");
        RunSeconds(0.6f);
        car = &At<CarBase>("Car");
        tool = &At<SpriteTouchHandler>("Tool");
    }
    // The action has no owner, so a change of scene does not drop it. It writes to the fixture
    // through this and must not run after the test has ended.
    engine::Action Note(std::string what) {
        return {kNoOwner, [this, what] { notes.push_back(what); }};
    }

    Handle<CarBase> car;
    Handle<SpriteTouchHandler> tool;
    std::vector<std::string> notes;
};

// The least a station manager can be: it records two of its steps and leaves the others empty.
class Director final : public GameManagerBase<Director> {
public:
    explicit Director(Handle<CarBase> client) { car = std::move(client); }
    void Init() override { steps.push_back("Init"); }
    void MakeOrder() override { steps.push_back("MakeOrder"); }
    void CarMoveAway() override {}
    void ControllerHandler(SpriteTouchHandler&) override {}

    std::vector<std::string> steps;
};

// The first arrival takes about 2 s: nothing has been reported at 1.9 s, and at 2.1 s the car
// stands in its place. The one called with false is still riding after 8 s.
TEST_F(Station, TheCarComesOrdersAndLeavesWhileItsDirectorListens) {
    auto& director = Object::Create("Director").Add<Director>(car);
    car->GetCar();
    RunSeconds(1.9f);
    EXPECT_THAT(director.steps, IsEmpty());
    RunSeconds(0.2f);
    EXPECT_EQ(car->CarTransform().Position(), Vec3(-1, -4.5f, 0));
    EXPECT_EQ(car->CarAnimation().AnimationName(), "Stopping");

    // Taken inside the callback, because the car is back at its start once it has left; the 18
    // could not be read afterwards.
    float x_at_completion = 0;
    car->MoveAway("Riding", {kNoOwner, [&] { x_at_completion = car->CarTransform().Position().x; }});
    RunSeconds(3);
    EXPECT_EQ(x_at_completion, 18);
    EXPECT_EQ(car->CarTransform().Position(), At("Start").Position());

    // Disabled before the second arrival, so the list at the end still holds one call of each
    // step.
    director.SetEnabled(false);
    car->GetCar(false);
    RunSeconds(8);
    EXPECT_EQ(car->CarAnimation().AnimationName(), "Riding");
    RunSeconds(1);
    EXPECT_THAT(director.steps, ElementsAre("MakeOrder", "Init"));
}

TEST_F(Station, CarsAndDriversGetTheirLooks) {
    Skeleton& body = car->CarAnimation();
    // Colour names are matched by case: Red changes nothing, and red tints the whole parts while
    // the broken ones stay white.
    car->SetColor("Red");
    EXPECT_EQ(body.SlotColor(CarBase::door), Color::White());
    car->SetColor("red");
    for (const char* slot : CarBase::WholeDetails) EXPECT_EQ(body.SlotColor(slot), (Color{1, 0, 0}));
    for (const char* slot : CarBase::BrokenDetails) EXPECT_EQ(body.SlotColor(slot), Color::White());

    std::set<std::string> cars, drivers;
    // If the draws are even, 300 of them miss one of the 16 looks less than once in ten million
    // runs.
    for (int draw = 0; draw < 300; ++draw) {
        car->AssignRandomCar();
        car->GetDriver().AssignRandomDriver();
        cars.insert(body.SkinName());
        drivers.insert(car->GetDriver().SkeletonAnimationDriver().SkinName());
    }
    EXPECT_THAT(cars, AllOf(SizeIs(16), Each(Not(HasSubstr("Purple")))));
    EXPECT_THAT(drivers, SizeIs(8));
}

// Four units in 2 s at an even pace puts the driver two units along after 1 s. The event is raised
// before the callback runs.
TEST_F(Station, TheDriverWalksLeftAtAnEvenPace) {
    Driver& driver = car->GetDriver();
    const float from = driver.Owner().Position().x;
    driver.DriverFinishedMoving += Note("event");
    driver.MoveDriver(false, 2, {from - 4, 9, 9}, Note("complete"), "General/Walk");
    RunSeconds(1);
    EXPECT_NEAR(driver.Owner().Position().x, from - 2, 0.1f);
    EXPECT_TRUE(driver.SkeletonAnimationDriver().flip_x);
    RunSeconds(1.1f);
    EXPECT_THAT(notes, ElementsAre("event", "complete"));
}

TEST_F(Station, TheStepAfterTheIntroWaitsForItsLineAndDiesWithItsOwner) {
    // This scene has no line to wait for: the trace shows one sound, the painting one, and this
    // note does not appear.
    StationDirector::PlayAudio(Jov::Scenes::RepairCar, Note("no line"));
    StationDirector::PlayAudio(Jov::Scenes::Painting, Note("painting"));
    // The step must come although game time stands still, so its wait cannot be counted in scaled
    // time.
    Time::SetScale(0);
    RunFrames();
    ASSERT_THAT(Traced("sound", "name"), ElementsAre(AnyOf("n-14", "n-15")));
    // The step waits for the length of the line and more than 0.4 s beyond it.
    RunSeconds(Jov::AudioController::GetSound(Traced("sound", "name").front())->Length() + 0.4f);
    EXPECT_THAT(notes, IsEmpty());
    RunSeconds(0.2f);

    // The car owns this step and goes with its scene, so the step is dropped; the painting step
    // had no owner.
    StationDirector::PlayAudio(Jov::Scenes::Refill, {car.Get(), Note("too late")});
    Stage::LoadNow("test/Client");
    RunSeconds(10);
    EXPECT_THAT(notes, ElementsAre("painting"));
}

// The tool is caught again 0.3 s into its way home. That has to cancel the return, or the note
// would come during the 3 s it is held.
TEST_F(Station, AToolFollowsTheFingerAndReturnsUnlessCaughtAgain) {
    tool->Returned += {kNoOwner, Note("returned")};
    Press(*tool);
    MoveTo(Spot::InWorld({-4, 3}), 5);
    // A held tool is drawn at a depth of -2; at home its depth is 0.
    EXPECT_LT(glm::distance(tool->Owner().Position(), Vec3(-4, 3, -2)), 0.02f);
    Release();
    RunSeconds(0.3f);
    Press(*tool);
    RunSeconds(3);
    EXPECT_THAT(notes, IsEmpty());
    Release();
    RunSeconds(3);
    EXPECT_EQ(tool->Owner().Position(), Vec3(6, 3, 0));
    EXPECT_THAT(notes, ElementsAre("returned"));
}

// The tap at the origin misses the tool, and the one after TurnOff(true) hits it while it is off,
// so the drag gives the one start. The listener to the release sends the tool elsewhere, and that
// must win over the return home.
TEST_F(Station, AToolHearsOnlyItsOwnTouchesAndListenersMayChangeThem) {
    tool->ObjTouchStart += {kNoOwner, Note("start")};
    tool->ObjTouchUp += {kNoOwner, [&] { tool->MoveTo({0, 0, 4}); }};
    tool->OnPosition += Note("placed");
    Tap(Spot::InWorld({0, 0}));
    tool->TurnOff(true);
    Tap(*tool);
    tool->TurnOff(false);
    Drag(*tool, Spot::InWorld({2, 2}));
    RunSeconds(3);
    EXPECT_THAT(notes, ElementsAre("start", "placed"));
    EXPECT_EQ(tool->Owner().Position(), Vec3(0, 0, 4));

    // Dragging is switched off in the middle of a hold: the finger goes on to 5 and the tool stays
    // near 0.
    Press(*tool);
    tool->SwitchDrag(false);
    MoveTo(Spot::InWorld({5, 0}), 3);
    EXPECT_NEAR(tool->Owner().Position().x, 0, 0.1f);
}

TEST_F(Station, TapsOnAnyColliderOfTheRefuelledCarAreReported) {
    // Marks its object as the refuelled car. The van has no collider of its own, so the tap has to
    // be traced from the child up to it.
    struct Fuelled final : Component, TapOnCollider::Tank {};
    Build("[{name: Van, TapOnCollider: {}, children: [{name: Flap, BoxCollider: {size: 2}}]}]");
    At("Van").Add<Fuelled>();
    TapOnCollider::OnTapTank() += Note("tank");
    for (const Spot& spot : {Spot("Van/Flap"), Spot("Tool"), Spot::InWorld({-5, 4})}) Tap(spot);
    EXPECT_THAT(notes, ElementsAre("tank"));
}

TEST_F(Station, AFadeReportsTwiceWithItsSupplicant) {
    auto& fade = At<FadeScreen>("Fade");
    fade.FadeComplite += {kNoOwner, [&](const std::string& who) { notes.push_back("complete " + who); }};
    fade.ScreenIsBlack += {kNoOwner, [&](const std::string& who) { notes.push_back("black " + who); }};
    // The name given here comes back with both events, first when the screen is black and then
    // when the fade is over.
    fade.Fade_Screen("hood");
    RunSeconds(0.3f);
    EXPECT_THAT(notes, IsEmpty());
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("black hood", "complete hood"));
    // The handle still holds, so the fade has not left the scene.
    EXPECT_TRUE(car);
}

// These events are static and the listeners have no owner, so they outlast the scene. Once the
// notes are cleared, a delay left over from the street would show up as a new note.
TEST_F(Station, TheStreetKeepsMovingAndItsDelaysEndWithTheScene) {
    Character::stopMove() += {kNoOwner, Note("stop")};
    Character::stopAnimHandWaveShort() += {kNoOwner, Note("wave")};
    CarMoveAway::carMoveAway() += Note("gone");
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(notes, "gone") == 2; }, 70));
    EXPECT_THAT(notes, AllOf(Contains("stop").Times(Ge(4)), Contains("wave").Times(Ge(10))));

    Stage::LoadNow("test/silent");  // while the car waits to come back
    notes.clear();
    RunSeconds(10);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Station, TheFollowRoutineRunsOnceAndAgainAfterHiding) {
    // Makes the two inherited methods public for the test.
    struct Sponge final : SpriteTouchHandler {
        using SpriteTouchHandler::StartFollowing, SpriteTouchHandler::StopFollowing;
    };
    Object& object = Object::Create("Sponge");
    auto& sponge = object.Add<Sponge>();
    const auto follows_to = [&](Vec2 point) {
        MoveTo(Spot::InWorld(point), 2);
        return Distance(object.Position(), point) < 0.05f;
    };
    Press(Spot::InWorld({0, 0}));
    sponge.StartFollowing();
    // A second start must not add a second routine, since the single stop below would leave that
    // one following.
    sponge.StartFollowing();
    EXPECT_TRUE(follows_to({1, 1}));
    sponge.StopFollowing();
    EXPECT_FALSE(follows_to({2, 2}));

    sponge.StartFollowing();
    // Hiding the object ends its routine. The next start must notice this and begin anew, not take
    // the old one for still running.
    object.SetActive(false);
    object.SetActive(true);
    sponge.StartFollowing();
    EXPECT_TRUE(follows_to({3, 3}));
}

// The second Blink begins while the tool is swollen to 1.1. If it took that for the usual size,
// the tool would end larger than 1.
TEST_F(Station, ABlinkingToolGetsItsSizeBack) {
    tool->Blink(0);
    RunSeconds(0.2f);
    EXPECT_NEAR(tool->Owner().LocalScale().x, 1.1f, 0.01f);
    tool->Blink(1);
    RunSeconds(0.5f);
    tool->StopBlink();
    RunSeconds(1);
    EXPECT_EQ(tool->Owner().LocalScale(), Vec2(1));
}

TEST_F(Station, APressOnASceneLoaderLeavesAndEndsWhatWasPending) {
    Build(R"(
      - {name: Way, at: [-4, 3], BoxCollider: {size: 2}, SceneLoaderHandler: {scene: Hangar}}
      - {name: Next, active: false, Button: {}}
      - {name: Secret, SecretButton: {handler_1: Tool, handler_2: Tool, nextButton: Next, Count_1: 9, Count_2: 9}})");
    // Leaves a count of taps pending when the scene goes. A press on the loader is enough to
    // leave, without a release.
    Tap(*tool);
    Press("Way");
    RunSeconds(3);
    EXPECT_TRUE(IsIn("Hangar"));
}

}  // namespace
}  // namespace game
