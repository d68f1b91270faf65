/*
 * Runs a scene transition without changing scene and passes its midpoint on as two events.
 */
#include "game/core/fade_screen.h"

#include "framework/scenes/scene_loader.h"

namespace game {

void FadeScreen::OnFirstFrame() {
    if (blackScreen) blackScreen->SetEnabled(false);
}

void FadeScreen::Fade_Screen(const std::string& supplicant) {
    // Copies the name, because the report outlives this call.
    const auto report = [this, supplicant] {
        ScreenIsBlack(supplicant);
        FadeComplite(supplicant);
    };
    Jov::SceneLoader::SimulateTransition(Action(this, report), /*show_ads=*/false, -1);
}

}  // namespace game
