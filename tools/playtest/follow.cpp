#include "engine/core/routine_runner.h"
#include "engine/render/screen.h"
#include "game/tutorial/hint_hands.h"
#include "tools/playtest/commands.h"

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

// What one hand showed, from the moment it was first watched.
struct Shown {
    std::vector<Vec2> stroke;  // where it moved while pressed; empty if it never pressed
    double held = 0;           // seconds from the press to the release
    std::map<std::pair<int, int>, std::pair<int, Vec2>> rests;  // frames and the latest tip, by cell

    Vec2 RestingPlace() const {
        const auto longest =
            std::ranges::max_element(rests, {}, [](const auto& cell) { return cell.second.first; });
        return longest->second.second;
    }
};

// Watches the first hand on the screen through one gesture, or until it hides.
Routine Watch(Shown& shown) {
    const auto& hands = game::HintHands::OnScreen();
    if (hands.empty()) co_return;
    const int number = hands.front().hand;
    const double start = Time::UnscaledNow();
    double pressed_at = 0;
    for (const Seen* hand = Find(number); hand; hand = Find(number)) {
        const double now = Time::UnscaledNow();
        if (hand->pressed) {
            if (shown.stroke.empty()) {
                pressed_at = now;
                shown.stroke.push_back(hand->tip);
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
        Routine act = moved                     ? DragAlong(hand, shown.stroke)
                      : shown.held > kHoldAfter ? hand.Hold(from, std::min(float(shown.held), kLongestHold))
                                                : hand.Tap(from);
        co_await act;
    } else if (!shown.rests.empty()) {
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
