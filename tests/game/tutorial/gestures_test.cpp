/*
 * Plays tutorial gestures on a pooled finger through simulated frames and seconds, then checks the
 * finger, the callback counts and the recorded animation names. A gesture is either wrapped by
 * FingerTutorial::Of, whose tutorial brings its own finger, or handed one directly with SetFinger.
 * Since a finger returns to the pool and is given out again, many checks look for leftovers on it:
 * updates, movement, a tilt, or a tutorial that should be gone. Handles are the probe for the last
 * of these, as they turn false once their tutorial no longer exists.
 */
#include "engine/scene/stage.h"
#include "game/tutorial/gestures/finger_manager.h"
#include "game/tutorial/gestures/finger_tutorial.h"
#include "game/tutorial/gestures/moving_gestures.h"
#include "tests/support/touch.h"

namespace game::Jov_Tutorials {
namespace {

using test::RunFrames;
using test::RunSeconds;
using testing::ElementsAre;

const Vec3 kHere{1, 2, 0};
const Vec3 kThere{5, 2, 0};

// The action keeps a reference to the counter, so the counter must outlive whatever may still call
// it.
Action Count(int& count) {
    return {kNoOwner, [&count] { ++count; }};
}

std::string AnimationOf(const FingerTutorial& tutorial) {
    return tutorial.GetFinger().skeleton->AnimationName();
}

TEST(FingerTutorial, PlaysItsChainForEachPassAndGivesTheFingerBack) {
    int completions = 0;
    // The one second of delay counts as part of the Tap: at 0.9 s the finger is still hidden, at
    // 1.1 s it shows.
    auto& tutorial = FingerTutorial::Of(Tap(kHere, false).SetDelay(1), Wipe(kThere));
    Finger& finger = tutorial.GetFinger();
    EXPECT_NE(&FingerTutorial::Of(Wipe(kHere)).GetFinger(), &finger);

    tutorial.SetLoops(2).OnComplete(Count(completions)).Play();
    RunSeconds(0.9f);
    EXPECT_FALSE(finger.Owner().IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(finger.Owner().IsActive());
    RunSeconds(10);
    // Two loops of a chain of two give four animations, yet OnComplete runs once, after the last
    // pass and not after each.
    EXPECT_THAT(test::Traced("anim", "name"), ElementsAre("Tap", "Wipe", "Tap", "Wipe"));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(finger.Owner().IsActive());
    EXPECT_EQ(&FingerManager::GetAvaliableFinger(), &finger);
}

TEST(FingerTutorial, UpdatesOnceAFrameWhileHiddenAndEndsSilentlyWithItsScene) {
    int updates = 0;
    const Handle<FingerTutorial> hidden = &FingerTutorial::Of(Tap(kHere, false)).OnUpdate(Count(updates));
    hidden->Play();
    hidden->Hide();
    // Hiding twice must not register the tutorial for updates twice: ten frames have to give
    // exactly ten updates, not twenty.
    hidden->Hide();
    RunFrames(10);
    EXPECT_EQ(updates, 10);

    FingerTutorial::Of(DragNDrop(kHere, kThere, 1).SetLoops(Tween::kForever)).OnUpdate(Count(updates)).Play();
    FingerTutorial::Of(Wipe(kHere).SetLoops(Tween::kForever)).OnUpdate(Count(updates)).Play();
    FingerManager::Add(*hidden);
    // The load comes before a single frame has run for the two endless tutorials, so the count
    // must stay at 10. KillAll then has to cope with tutorials that went with the old scene, among
    // them the hidden one that was added by hand.
    Stage::LoadNow("test/Gestures");
    RunSeconds(3);
    FingerManager::KillAll();
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(hidden);
}

// Each gesture here is a kind of timing: a timer, a sequence, a move of the finger.
TEST(FingerTutorial, AGestureThatIsGoneRunsNothingOnTheFingerThatOutlivesIt) {
    int updates = 0;
    Finger& finger = FingerManager::GetAvaliableFinger();
    std::vector<std::unique_ptr<TutorialPrimitive>> gestures;
    gestures.push_back(
        std::make_unique<Tap>(Tap(kHere, false).SetLoops(Tween::kForever).OnUpdate(Count(updates))));
    gestures.push_back(std::make_unique<DragNDrop>(DragNDrop(kHere, kThere, 1).OnUpdate(Count(updates))));
    gestures.push_back(std::make_unique<Swipe>(Swipe(kHere, kThere).SetLoops(Tween::kForever)));
    for (const auto& gesture : gestures) {
        // No FingerTutorial is involved here, so the finger has to be set before Play, and the
        // three gestures share it.
        gesture->SetFinger(finger);
        gesture->Play();
    }
    RunFrames(3);
    const int before = updates;
    const Vec3 where = finger.Owner().Position();
    EXPECT_GT(before, 0);
    EXPECT_NE(where, kHere);
    // Destroying the gestures is the only thing that stops them. The finger lives on, so a timer
    // or move left behind would change the count or the position within the next two seconds.
    gestures.clear();
    RunSeconds(2);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(finger.Owner().Position(), where);
}

TEST(FingerTutorial, AFingerLetsGoOfTheTutorialsThatGaveItBack) {
    std::vector<Handle<FingerTutorial>> made;
    const auto make = [&made] {
        made.emplace_back(&FingerTutorial::Of(Tap(kHere, false).SetLoops(Tween::kForever)));
        made.back()->Play();
        return made.back();
    };
    Finger& finger = make()->GetFinger();
    // Each round stops the newest tutorial and makes another at once, which must get the same
    // finger without a frame in between. With the first one that makes 51 tutorials, of which 50
    // must be gone at the end.
    for (int run = 0; run < 50; ++run) {
        RunFrames(1);
        made.back()->Stop();
        EXPECT_EQ(&make()->GetFinger(), &finger);
    }
    RunFrames(1);
    EXPECT_EQ(std::ranges::count_if(made, [](const auto& tutorial) { return bool(tutorial); }), 1);
    EXPECT_TRUE(made.back());

    // A completion may hand the finger straight on; the tutorial that completed goes after its callbacks.
    made.back()->Stop();
    int completions = 0;
    const Handle<FingerTutorial> first = &FingerTutorial::Of(Tap(kHere, false));
    // OnComplete adds to the callbacks already there. The first one here starts a new tutorial on
    // the finger just given back, and the second must still run, so the completed tutorial has to
    // survive until both are done: hence a count of 2.
    first->OnComplete({kNoOwner, [&] {
                           ++completions;
                           make();
                       }});
    first->OnComplete(Count(completions)).Play();
    RunSeconds(2);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(first);
    EXPECT_EQ(&made.back()->GetFinger(), &finger);
    EXPECT_TRUE(made.back()->IsPlaying());
}

TEST(FingerTutorial, APauseStopsTheTimingOfTravellingGesturesOnly) {
    int taps = 0;
    int swipes = 0;
    for (auto* tutorial : {&FingerTutorial::Of(Tap(kHere, false)).OnComplete(Count(taps)),
                           &FingerTutorial::Of(Swipe(kHere, kThere)).OnComplete(Count(swipes))}) {
        // Pausing right after Play leaves the whole gesture to come. The Tap still completes
        // within three seconds, while the Swipe stays where it is.
        tutorial->Play();
        tutorial->Pause();
    }
    RunSeconds(3);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(swipes, 0);
}

TEST(Gestures, ASwipeBetweenTwoPointsGoesByItsLongerSide) {
    // The swipe starts at zero, so the end point is also the distance covered. {1, -3} goes down
    // because 3 is more than 1; on a tie, as with {2, 2} and {-2, -2}, the horizontal side wins.
    const std::pair<Vec3, const char*> cases[] = {{{1, -3, 0}, "Swipe_Down_Stationary"},
                                                  {{1, 3, 0}, "Swipe_Up_Stationary"},
                                                  {{2, 2, 0}, "Swipe_Right_Stationary"},
                                                  {{-2, -2, 0}, "Swipe_Left_Stationary"}};
    for (const auto& [end, animation] : cases) {
        auto& tutorial = FingerTutorial::Of(Swipe(Vec3(0), end));
        tutorial.Play();
        EXPECT_EQ(AnimationOf(tutorial), animation);
    }
}

// The finger is pooled, so a turn that outlived its swipe would tilt every later gesture.
TEST(Gestures, AStoppedSwipeLeavesTheFingerUpright) {
    auto& tutorial = FingerTutorial::Of(Swipe(kHere, Directions::Down, 90).SetLoops(Tween::kForever));
    tutorial.Play();
    RunFrames(2);
    EXPECT_FLOAT_EQ(tutorial.GetFinger().Owner().Angle(), 90);
    tutorial.Stop();
    EXPECT_FLOAT_EQ(tutorial.GetFinger().Owner().Angle(), 0);
}

TEST(Gestures, AParentGivenBeforeTheFingerCarriesIt) {
    Object& car = Object::Create("Car");
    // The parent moves from zero to kThere after Play, and the result tells how a gesture uses its
    // own point. Tap and Twist end exactly on the parent, Zoom keeps its point as an offset, {1,
    // 2} + {5, 2} = {6, 4}, and Circle stays at its point.
    const auto position_after_move = [&](auto gesture) {
        car.SetPosition(Vec3(0));
        auto& tutorial = FingerTutorial::Of(gesture.SetParent(car));
        tutorial.Play();
        car.SetPosition(kThere);
        RunFrames(2);
        return tutorial.GetFinger().Owner().Position();
    };
    EXPECT_EQ(position_after_move(Tap(kHere, false)), kThere);
    EXPECT_EQ(position_after_move(Twist(kHere, RotationType::ClockWise)), kThere);
    EXPECT_EQ(position_after_move(Zoom(kHere, ZoomType::In)), kHere + kThere);
    EXPECT_EQ(position_after_move(Circle(kHere, RotationType::ClockWise)), kHere);
}

TEST(Gestures, DragAndDropCompletesOnceAndNeverByBeingStopped) {
    int completions = 0;
    auto& tutorial = FingerTutorial::Of(DragNDrop(kHere, kThere, 1).OnComplete(Count(completions)));
    // Show has to be the last of the three: it starts the drag over, and the checks after the loop
    // count on a finger that is back at kHere with the whole move ahead.
    for (const auto interrupt : {&FingerTutorial::Hide, &FingerTutorial::Stop, &FingerTutorial::Show}) {
        tutorial.Play();
        RunSeconds(0.5f);
        (tutorial.*interrupt)();
        EXPECT_EQ(completions, 0);
    }
    EXPECT_EQ(tutorial.GetFinger().Owner().Position(), kHere);
    RunSeconds(1.4f);
    EXPECT_EQ(tutorial.GetFinger().Owner().Position(), kThere);
    EXPECT_EQ(AnimationOf(tutorial), "Tap_Up");
    tutorial.NextStep();
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
}

TEST(Gestures, EachTapShowsTheNextOfTheCatalogue) {
    Stage::LoadNow("test/Gestures");
    const auto& hand = test::At<Skeleton>("FingerPrefab");
    std::string shown;
    // The name is read before the tap, so step 0 records the gesture shown at the start. Step 26
    // is the 27th reading and finds the first gesture again, which proves that the catalogue wraps
    // round after 26.
    for (int step = 0; step <= 26; ++step) {
        RunSeconds(1.1f);
        EXPECT_TRUE(hand.Owner().IsActive()) << step;
        shown += hand.AnimationName() + " ";
        test::Tap({10, 10});
    }
    EXPECT_THAT(shown,
                testing::StartsWith("Circle_ClockWise Circle_CounterClockWise Tap_Down_Idle Double_Tap"));
    EXPECT_THAT(shown, testing::EndsWith("Point_Up Point_Down Wipe Tap_Down_Idle Circle_ClockWise "));
}

}  // namespace
}  // namespace game::Jov_Tutorials
