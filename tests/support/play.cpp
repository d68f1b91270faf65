#include "tests/support/play.h"

#include "engine/scene/stage.h"

namespace test {

void StartGame(const std::string& scene) {
    game::Launch(scene);
    if (!RunUntil([&] { return IsIn(scene); }, 10)) throw std::runtime_error(scene + " did not open");
}

bool IsIn(std::string_view scene) {
    return Stage::ActiveSceneName() == scene;
}

bool PlayUntil(const std::function<bool()>& condition, float limit_seconds) {
    playtest::Hand hand;
    playtest::Autoplay autoplay(hand);
    const bool reached = RunUntil(
        [&] {
            if (condition()) return true;
            autoplay.BeforeFrame();
            return false;
        },
        limit_seconds);
    autoplay.Interrupt();
    return reached;
}

void PlayFor(float seconds) {
    (void)PlayUntil([] { return false; }, seconds);
}

}  // namespace test
