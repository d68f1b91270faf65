/*
 * Plays at random for a given time on the game's clock, or until the game asks to quit. Each frame
 * may change the mood, press a key or send the game to the background and back, then lets the
 * current Scribbler act and steps the session.
 */
#include "engine/platform/application.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/scribbler.h"

namespace playtest {
namespace {

// Mean seconds between. Ways out are spared most of the time, or no visit would get far.
constexpr int kKeyEvery = 45;
constexpr int kBackgroundEvery = 60;
constexpr int kMoodEvery = 3;
constexpr int kCarelessOneIn = 10;
constexpr int kRestingOneIn = 4;

}  // namespace

int Monkey(Session& session, float seconds) {
    session.Launch();
    Hand& hand = session.TheHand();
    // Three different seeds, all derived from the session's, keep the sources of chance apart and
    // the run repeatable.
    Dice dice(~session.Seed());
    Scribbler careful(hand, session.Seed() + 1, {kWayOutTag, kConfirmQuitTag});
    Scribbler careless(hand, session.Seed() + 2, {kConfirmQuitTag});
    Scribbler* mood = &careful;
    const std::array<std::string, 6> keys{"escape", "escape", "enter", "space", "a", "1"};
    const auto one_in = [&](int count) { return dice.Range(0, count) == 0; };

    while (Time::UnscaledNow() < seconds && !Application::IsQuitRequested()) {
        if (one_in(kMoodEvery * Time::kFramesPerSecond)) {
            // A quarter of the draws rest, 7.5% are careless (a tenth of the remaining three
            // quarters) and 67.5% careful.
            mood = one_in(kRestingOneIn) ? nullptr : one_in(kCarelessOneIn) ? &careless : &careful;
        }
        if (one_in(kKeyEvery * Time::kFramesPerSecond)) hand.Key(keys.at(dice.Range(0, int(keys.size()))));
        if (one_in(kBackgroundEvery * Time::kFramesPerSecond)) {
            hand.SetBackground(true);
            hand.SetBackground(false);
        }
        if (mood) mood->Scribble();
        session.Step();
    }
    return session.Finish(!Application::IsQuitRequested());
}

}  // namespace playtest
