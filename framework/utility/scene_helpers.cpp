/*
 * Implements small components that are set up in scenes: a delayed destroyer, a plug for offline
 * play and a marker for objects out of use.
 */
#include "framework/utility/scene_helpers.h"

#include "engine/platform/device.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/settings.h"
#include "framework/scenes/scene_loader_base.h"

namespace Jov::Utility {

void DestroyWithDelay::Describe(Schema& schema) {
    schema.Optional("seconds", seconds, kSeconds);
    schema.Operation("OnStart", this, &DestroyWithDelay::OnStart);
}

void NoInternetPlug::Describe(Schema& schema) {
    schema.Optional("plug", plug);
    schema.Optional("forAssetBundlesOnly", forAssetBundlesOnly);
}

void NoInternetPlug::OnEnable() {
    constexpr float kCheckSeconds = 1;
    // Leaving here starts no check, so the plug keeps its state and OnPointerDown does nothing
    // either.
    if (forAssetBundlesOnly && !JovSettings::settings().asset_bundle_storage_enabled) return;
    // The first look is taken at once, so that the plug does not show a stale state until the
    // first repeat.
    Refresh();
    check_ = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, kCheckSeconds);
}

void NoInternetPlug::Refresh() {
    if (plug) plug->SetActive(!Device::IsOnline());
}

void NoInternetPlug::OnPointerDown(const PointerEvent&) {
    // While offline, a press selects this component's own object, not `plug`.
    if (check_ && !Device::IsOnline()) PointerEvents::Select(&Owner());
}

void ObsoletedTemplateComponent::OnFirstFrame() {
    Log::Error(fmt::format("Game object {} on scene {} are obsoleted: {}", Owner().Name(),
                           SceneManagement::SceneLoaderBase::GetCurrentSceneName(), comment));
    Owner().SetActive(false);
}

}  // namespace Jov::Utility
