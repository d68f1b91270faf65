/*
 * Shows loading progress from 0 to 1 as a fill, a text or an anchor. Each widget resets itself
 * when enabled and then follows the loader's progress event.
 */
#include "framework/scenes/loading_widgets.h"

#include "engine/ui/canvas.h"
#include "framework/scenes/scene_loader_base.h"

namespace Jov::SceneManagement {
namespace {

constexpr float kRevealDelay = 0.25f;
constexpr float kRevealSeconds = 0.2f;

Routine Reveal(CanvasGroup& group) {
    group.alpha = 0;
    co_await Wait::RealSeconds(kRevealDelay);
    while (group.alpha < 1) {
        // Unscaled time keeps the fade running when game time is slowed or stopped. A frame of
        // 0.05 seconds adds 0.25, so four such frames complete it.
        group.alpha = MoveTowards(group.alpha, 1, Time::UnscaledDelta() / kRevealSeconds);
        co_await Wait::NextFrame();
    }
}

}  // namespace

void LoadingWidget::OnEnable() {
    Reset();
    Listen(SceneLoaderBase::OnLoadProgressChange(), {this, &LoadingWidget::Show});
}

void LoadingIndicator::Show(float progress) {
    indicator->fill.amount = progress;
}

void LoadingPercent::Show(float progress) {
    percent_field->text = fmt::format("{:.1f}%", progress * 100);
}

void LoadingPercent::Reset() {
    percent_field->text.clear();
}

void LoadingProgressRect::Show(float progress) {
    UiRect& rect = UiRect::Of(Owner());
    rect.SetAnchors(rect.AnchorMin(), {progress, 1});
}

void LoadingReveal::OnEnable() {
    StartRoutine(Reveal(Owner().Require<CanvasGroup>()));
}

}  // namespace Jov::SceneManagement
