#include "engine/core/routine_runner.h"
#include "engine/core/trace.h"
#include "engine/render/screen.h"
#include "engine/ui/touch_probe.h"
#include "game/tutorial/hint_hands.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/reach.h"

namespace playtest {
namespace {

using game::HintHands::Seen;

// Distances are in screen heights, times in seconds.
constexpr float kTapSlop = 0.03f;    // a press that moves less than this is a tap
constexpr float kJump = 0.25f;       // no finger moves this far in a frame: the hand lifted and came back
constexpr float kPathStep = 0.01f;   // the points of a drag that are kept
constexpr float kRestCell = 0.02f;   // where a hand that never presses rests longest
constexpr float kHoldAfter = 0.45f;  // a press that lasts longer is held
constexpr float kLongestHold = 8;
constexpr double kLongestWatch = 2.5;  // a hand that shows no press by then is tapped where it rests
constexpr double kLongestStroke = 12;
constexpr double kFirstLook = 1;
constexpr double kPause = 0.35;
constexpr float kSettle = 0.15f;  // before a drag moves and before it lets go

float Pixels(float screen_heights) {
    return screen_heights * static_cast<float>(Screen::Height());
}

const Seen* Find(int number) {
    const auto& hands = game::HintHands::OnScreen();
    const auto found = std::ranges::find(hands, number, &Seen::hand);
    return found == hands.end() ? nullptr : &*found;
}

// Whether a pressed hand has come back to where it pressed, after going round: one round is shown.
bool ClosesALoop(const std::vector<Vec2>& stroke) {
    const auto away = [&](Vec2 point) { return Distance(point, stroke.front()) > Pixels(2 * kTapSlop); };
    return std::ranges::any_of(stroke, away) && Distance(stroke.back(), stroke.front()) < Pixels(kTapSlop);
}

// What lay under a hand's fingertip in one frame, and where that was on the screen.
struct Under {
    Handle<Object> target;
    Vec2 place{0};
};

Under UnderTip(Vec2 tip) {
    Object* target = Reach::TargetAt(tip);
    return {target, target ? TouchProbe::ScreenPosition(*target) : Vec2(0)};
}

// What one hand showed, from the moment it was first watched.
struct Shown {
    int hand = 0;
    std::vector<Vec2> stroke;  // where it moved while pressed; empty if it never pressed
    double held = 0;           // seconds from the press to the release
    std::map<std::pair<int, int>, std::pair<int, Vec2>> rests;  // frames and the latest tip, by cell
    std::vector<Under> under;                                   // in each frame watched
    // What its fingertip touched as it pressed, or where it rested longest, and how near another target.
    Under aimed;
    Reach::Room room;
    float glove = 1;  // the least share of its glove that lay within the screen's edges

    Vec2 RestingPlace() const {
        const auto longest =
            std::ranges::max_element(rests, {}, [](const auto& cell) { return cell.second.first; });
        return longest->second.second;
    }

    void Aim(Vec2 tip) {
        aimed = UnderTip(tip);
        room = Reach::RoomAround(tip, aimed.target.Get());
    }

    // How far the aimed target moved on the screen in the frames in which the fingertip lay on it.
    float AimedMoved() const {
        float farthest = 0;
        if (!aimed.target) return farthest;
        for (const Under& frame : under) {
            if (frame.target == aimed.target)
                farthest = std::max(farthest, Distance(frame.place, aimed.place));
        }
        return farthest / static_cast<float>(Screen::Height());
    }
};

// Watches the first hand on the screen through one gesture, or until it hides.
Routine Watch(Shown& shown) {
    const auto& hands = game::HintHands::OnScreen();
    if (hands.empty()) co_return;
    const int number = hands.front().hand;
    shown.hand = number;
    const double start = Time::UnscaledNow();
    double pressed_at = 0;
    for (const Seen* hand = Find(number); hand; hand = Find(number)) {
        const double now = Time::UnscaledNow();
        shown.under.push_back(UnderTip(hand->tip));
        shown.glove = std::min(shown.glove, hand->on_the_screen);
        if (hand->pressed) {
            if (shown.stroke.empty()) {
                pressed_at = now;
                shown.stroke.push_back(hand->tip);
                shown.Aim(hand->tip);
            } else if (Distance(hand->tip, shown.stroke.back()) > Pixels(kJump) ||
                       now - pressed_at > kLongestStroke) {
                break;
            } else if (Distance(hand->tip, shown.stroke.back()) >= Pixels(kPathStep)) {
                shown.stroke.push_back(hand->tip);
                if (ClosesALoop(shown.stroke)) break;
            }
            shown.held = now - pressed_at;
        } else if (!shown.stroke.empty()) {
            shown.stroke.push_back(hand->tip);
            break;
        } else {
            const Vec2 cell = glm::floor(hand->tip / Pixels(kRestCell));
            auto& rest = shown.rests[{int(cell.x), int(cell.y)}];
            rest = {rest.first + 1, hand->tip};
            if (now - start > kLongestWatch) break;
        }
        co_await Wait::NextFrame();
    }
}

Routine DragAlong(Hand& hand, std::vector<Vec2> stroke) {
    hand.Down(stroke.front());
    co_await Wait::RealSeconds(kSettle);
    for (const Vec2& point : stroke) {
        Routine glide = hand.Glide(point);
        co_await glide;
    }
    co_await Wait::RealSeconds(kSettle);
    hand.Up();
}

std::string PathOf(const Handle<Object>& object) {
    return object ? object->Path() : "";
}

// What a copy of the hand's gesture reached as its finger went down, beside what the hand itself
// touched, how near its fingertip came to another target, and how far that target moved meanwhile.
void ReportCopy(const Shown& shown, const char* gesture, Vec2 at) {
    const auto rounded = [](float value) { return std::round(double(value) * 1000) / 1000; };
    Trace::Write("copy", {{"hand", double(shown.hand)},
                          {"gesture", std::string(gesture)},
                          {"x", std::round(double(at.x))},
                          {"y", std::round(Screen::Height() - double(at.y))},
                          {"aimed", PathOf(shown.aimed.target)},
                          {"reached", PathOf(Reach::TargetAt(at))},
                          {"clear", rounded(shown.room.clear)},
                          {"inside", rounded(shown.room.inside)},
                          {"moved", rounded(shown.AimedMoved())},
                          {"glove", rounded(shown.glove)}});
}

// Does what the first hand on the screen shows: a tap where it taps or rests, a hold where it holds,
// a drag along where it moves while pressed. Each act lands `off` away from the hand, a drag shifted
// whole, as a child's finger does that copies it.
Routine Imitate(Hand& hand, Vec2 off) {
    Shown shown;
    Routine watch = Watch(shown);
    co_await watch;
    for (Vec2& point : shown.stroke) point += off;
    if (!shown.stroke.empty()) {
        const Vec2 from = shown.stroke.front();
        const bool moved = std::ranges::any_of(
            shown.stroke, [&](Vec2 point) { return Distance(point, from) > Pixels(kTapSlop); });
        const bool held = shown.held > kHoldAfter;
        ReportCopy(shown, moved ? "drag" : held ? "hold" : "tap", from);
        Routine act = moved  ? DragAlong(hand, shown.stroke)
                      : held ? hand.Hold(from, std::min(float(shown.held), kLongestHold))
                             : hand.Tap(from);
        co_await act;
    } else if (!shown.rests.empty()) {
        shown.Aim(shown.RestingPlace());
        ReportCopy(shown, "tap", shown.RestingPlace() + off);
        Routine act = hand.Tap(shown.RestingPlace() + off);
        co_await act;
    }
    co_await Wait::RealSeconds(kPause);
}

// Keeps one imitation at work. It knows nothing of scenes: only the hands tell it what to do.
class Follower {
public:
    Follower(Hand& hand, std::uint64_t seed, float reach) : hand_(hand), dice_(seed), reach_(reach) {}
    ~Follower() {
        for (const RoutineHandle& act : acts_) act.Stop();
        hand_.LiftAll();
    }

    void BeforeFrame() {
        if (!acts_.empty() && acts_.back().IsRunning()) return;
        acts_.clear();
        if (Time::UnscaledNow() >= kFirstLook && !game::HintHands::OnScreen().empty()) {
            RoutineRunner::Start(Imitate(hand_, Off()), acts_);
        }
    }

private:
    Vec2 Off() { return reach_ > 0 ? dice_.InUnitCircle() * Pixels(reach_) : Vec2(0); }

    Hand& hand_;
    Dice dice_;
    float reach_;
    std::vector<RoutineHandle> acts_;
};

}  // namespace

int Follow(Session& session, Goal goal) {
    session.Launch();
    Follower follower(session.TheHand(), ~session.Seed(), goal.reach);
    return session.Finish(PlayTo(
        goal, [&] { follower.BeforeFrame(); }, [&] { session.Step(); }));
}

}  // namespace playtest
