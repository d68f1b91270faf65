/*
 * Ties tweens to the pause event: the ones a pause stopped are remembered here until the pause
 * ends.
 */
#include "framework/core/tween_startup.h"

#include "engine/animation/tween.h"
#include "framework/core/pause_manager.h"
#include "framework/core/settings.h"

namespace Jov::TweenStartup {
namespace {

std::vector<Tween> paused_tweens;

void FollowPause(bool paused) {
    if (paused) {
        paused_tweens = Tween::PauseAll();
    } else {
        // The list is emptied before any tween plays, so a second resume in a row plays nothing.
        for (const Tween& tween : std::exchange(paused_tweens, {})) tween.Play();
    }
}

}  // namespace

void StaticAwake() {
    AwakeStatic::Done();
    PauseManager::OnPause() += &FollowPause;
}

}  // namespace Jov::TweenStartup
