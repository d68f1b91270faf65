/*
 * Counts taps on an object and, when enough of them come in time, swaps the running scene for an
 * empty one that asks for the access code. Control passes from the tap counter to the prompt and,
 * after the right code, to the hidden window; the editor skips the prompt. Both steps end by
 * brightening the screen that the swap had covered.
 */
#include "framework/tools/hidden/hidden_information.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/banner_lifecycle.h"
#include "framework/core/service_fade.h"
#include "framework/core/settings.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/tools/hidden/access_window.h"
#include "framework/tools/hidden/hidden_window.h"

namespace Jov {
namespace {

constexpr float kTapWindowSeconds = 8;
constexpr float kBrightenSeconds = 0.5f;
constexpr Color kBackdrop = Color::FromBytes(140, 57, 57);

void OverrideBanner(std::optional<bool> visible) {
    if (auto* lifecycle = AdsManager::smallBannerLifecycle()) {
        lifecycle->OverrideSettings(visible, ADS::BannerPosition::Undefined);
    }
}

void Brighten() {
    ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, kBrightenSeconds, nullptr);
}

}  // namespace

void HiddenInformation::ShowAccessWindow() {
    Scene& hidden = Stage::CreateEmpty(sceneName);
    ServiceFade::FadeScreen(1, 0, nullptr);
    ServiceFade::ShowLoadingUI();

    // Read before the unload, since afterwards the active scene is no longer the one to go back
    // to.
    const std::string replaced = Stage::ActiveSceneName();
    Stage::Unload(World::ActiveScene());
    Stage::MakeActive(hidden);
    Object::Create("Camera").Add<Camera>().background = kBackdrop;

    // ShowWindow brightens the screen itself, so this early return does not leave it covered.
    if (Device::Facts().is_editor) return ShowWindow(replaced);

    AccessWindow::Open(JovSettings::settings().passValue, &ShowWindow, replaced, true);
    OverrideBanner(false);
    Brighten();
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    HiddenWindow::Open(backToSceneName);
    OverrideBanner(std::nullopt);
    Brighten();
}

void HiddenInformation::Describe(Schema& schema) {
    schema.Optional("active", active);
}

// The first tap starts the timer and later ones do not extend it. Six taps within 7 seconds open
// the prompt; if the sixth comes at 9 seconds, the count has been cleared and it counts as 1.
void HiddenInformation::CountTap() {
    if (!active || SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
    if (!pending_reset_) {
        clicksInRow = 0;
        pending_reset_ = StartRoutine(ClearCountClicks());
    }
    if (++clicksInRow <= required_clicks) return;

    // Both are reset before the swap, because that may unload the scene holding this object. No
    // member is touched after it.
    pending_reset_.Stop();
    clicksInRow = 0;
    ShowAccessWindow();
}

Routine HiddenInformation::ClearCountClicks() {
    co_await Wait::Seconds(kTapWindowSeconds);
    clicksInRow = 0;
}

HiddenInformation::PointerClickHandler& HiddenInformation::PointerClickHandler::OnClick(Action action) {
    // Adds to the earlier actions instead of replacing them.
    click += std::move(action);
    return *this;
}

void HiddenInformation::PointerClickHandler::Describe(Schema& schema) {
    schema.Optional("click", click);
}

}  // namespace Jov
