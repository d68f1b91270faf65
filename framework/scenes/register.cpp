/*
 * Connects the scene code to the rest of the framework. Component types go into the registry under
 * the names that scenes use, and the hooks of the core, localization and UI parts receive
 * functions from here. The offer type and the loader's awake function are only recorded at this
 * point, to be used later.
 */
#include "framework/scenes/register.h"

#include "engine/scene/stage.h"
#include "framework/core/hooks.h"
#include "framework/localization/hooks.h"
#include "framework/scenes/linker.h"
#include "framework/scenes/loadable_lang_text.h"
#include "framework/scenes/loading_widgets.h"
#include "framework/scenes/navigation.h"
#include "framework/scenes/safe_area.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scene_offers.h"
#include "framework/scenes/web_links.h"
#include "framework/ui/hooks.h"

namespace Jov {
namespace {

void LoadTable(const PathInfo& path, TextFormat format, LocalizationManager::TableResult done,
               Languages::Language lang) {
    // The pointer made here is gone after this statement. The loadable lives on through the
    // references that LoadOnZeroScene passes on with shared_from_this.
    std::make_shared<Localization::LoadableLangText>(path, format, std::move(done), lang)->LoadOnZeroScene();
}

// The pause panel lets the screen sleep while it shows; hidden, it keeps the sleepless scenes awake.
std::function<void(bool)> PauseSleep() {
    using SceneManagement::SleeplessSceneBaseOffer;
    auto offer = SceneManagement::SceneLoaderBase::FindOffer<SleeplessSceneBaseOffer>();
    // Without such an offer there is no sleep setting to manage, and the caller gets an empty
    // function.
    if (!offer) return nullptr;
    return [offer](bool shown) {
        // While the panel shows, the argument is false whatever the scene. When it hides, the
        // scene active at that moment decides.
        SleeplessSceneBaseOffer::SetSleepTimeout(!shown && offer->IsNotSleep(Stage::ActiveSceneName()));
    };
}

}  // namespace

void RegisterScenes() {
    using namespace SceneManagement;
    Registry::AddComponent<GoToSceneButton>("GoToSceneButton");
    Registry::AddComponent<SwitchBackToScene>("SwitchBackToScene");
    Registry::AddComponent<LoadingIndicator>("LoadingIndicator");
    Registry::AddComponent<LoadingPercent>("LoadingPercent");
    Registry::AddComponent<LoadingProgressRect>("LoadingProgressRect");
    Registry::AddComponent<LoadingReveal>("LoadingReveal");
    Registry::AddComponent<Utility::SafeAreaContainer>("SafeAreaContainer");
    Registry::AddComponent<Utility::SafeAreaAlignment>("SafeAreaAlignment");
    Registry::AddComponent<ExternalLinkComponent>("ExternalLinkComponent");
    Registry::AddComponent<OpenPolicyURL>("OpenPolicyURL");
    Registry::AddComponent<OpenURL>("OpenURL");
    Linker::RegisterComponents();

    CoreHooks::is_transition_running = &SceneLoaderBase::IsLoadingLevel;
    LocalizationHooks::load_table = &LoadTable;
    UiHooks::pause_sleep = &PauseSleep;

    // Has to come before the offer list is first used, because the marked types are turned into
    // offers once, when that list is created.
    InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>();
    AwakeStatic::AddHook<&SceneLoaderBase::StaticAwake>();
}

}  // namespace Jov
