/*
 * Lets the automatic players run the game until enough visits are done, either for the result
 * alone or to measure the cost too. Both entry points launch through StartPlayers and loop in
 * PlayTo, which has the players act before each frame and then runs the step it was given. Bench
 * gives it a step that also draws and times the frame, and hands the figures to Finish as further
 * fields of the last line.
 */
#include <sys/resource.h>

#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/stage.h"
#include "game/tutorial/hint_hands.h"
#include "tools/playtest/autoplay.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

// In game time, counted anew from each return to the hangar.
constexpr double kSecondsForAVisit = 600;
constexpr std::string_view kHangar = "Hangar";

}  // namespace

bool PlayTo(Goal goal, const std::function<void()>& before_frame, const std::function<void()>& step) {
    int visits = 0;
    bool visiting = false;
    double deadline = kSecondsForAVisit;
    while (Time::UnscaledNow() < deadline && !Application::IsQuitRequested()) {
        const std::string& scene = Stage::ActiveSceneName();
        if (scene == kHangar) {
            // A visit counts on the return from it. The exchange clears the flag, so the many
            // frames spent in the hangar count it once.
            if (std::exchange(visiting, false)) {
                ++visits;
                deadline = Time::UnscaledNow() + kSecondsForAVisit;
            }
            // Tested only in the hangar, so a run never ends in the middle of a visit; a goal of 0
            // is met on first arriving there.
            if (visits >= goal.visits) return true;
        } else if (scene != "InitScene" && scene != "MainMenu") {
            visiting = true;
        }
        before_frame();
        step();
    }
    // Goes to standard error, which keeps standard output free for the trace.
    fmt::print(stderr, "playtest: stuck in {} after {} visits\n", Stage::ActiveSceneName(), visits);
    return false;
}

namespace {

double Milliseconds(std::chrono::duration<double> time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

// Takes a copy, because finding the place reorders the samples.
double Percentile99(std::vector<double> samples) {
    if (samples.empty()) return 0;
    // Of 200 samples this is index 198, the second largest; of a single one, index 0. The index
    // stays below the size for any number of samples.
    const auto place = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() * 99 / 100);
    std::ranges::nth_element(samples, place);
    return *place;
}

double PeakResidentMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this figure in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Launches the game and puts the players at it, with bursts of random touches when mashing.
Autoplay StartPlayers(Session& session, Goal goal) {
    session.Launch();
    return Autoplay(session.TheHand(), goal.mash ? std::optional(session.Seed()) : std::nullopt);
}

}  // namespace

int Solve(Session& session, Goal goal) {
    Autoplay autoplay = StartPlayers(session, goal);
    return session.Finish(PlayTo(
        goal, [&] { autoplay.BeforeFrame(); }, [&] { session.Step(); }));
}

int Bench(Session& session, Goal goal) {
    if (!Graphics::UseOffscreenContext()) throw std::runtime_error("OpenGL ES 3 is not available");
    Autoplay autoplay = StartPlayers(session, goal);
    std::vector<double> logic_ms, frame_ms;
    double load_ms = 0;
    int draw_calls = 0;
    const bool reached = PlayTo(
        goal, [&] { autoplay.BeforeFrame(); },
        [&] {
            // Turns null when the step destroys the scene it began in, which tells a frame that
            // switches scenes from an ordinary one.
            const Handle<Scene> scene = &World::ActiveScene();
            // The hint hands' report is for the trace, not a part of the game.
            const auto reported = game::HintHands::CostSoFar();
            const double logic =
                Milliseconds([&] { session.Step(); }) - Milliseconds(game::HintHands::CostSoFar() - reported);
            // The players' own work is not in this figure, since PlayTo calls it outside this
            // step.
            const double frame = logic + Milliseconds(&Graphics::DrawOffscreen);
            draw_calls = std::max(draw_calls, Graphics::DrawCalls());
            if (scene) {
                logic_ms.push_back(logic);
                frame_ms.push_back(frame);
            } else {
                load_ms = std::max(load_ms, frame);  // building the new scene and its first picture
            }
        });
    return session.Finish(reached, {{"logic_ms_p99", Percentile99(logic_ms)},
                                    {"frame_ms_p99", Percentile99(frame_ms)},
                                    {"draw_calls_max", double(draw_calls)},
                                    {"load_ms_max", load_ms},
                                    {"rss_mib", PeakResidentMib()}});
}

}  // namespace playtest
