#include "framework/scenes/register.h"

#include "engine/scene/stage.h"
#include "framework/core/key_listener.h"
#include "framework/scenes/linker.h"
#include "framework/scenes/loadable_lang_text.h"
#include "framework/scenes/loading_widgets.h"
#include "framework/scenes/navigation.h"
#include "framework/scenes/safe_area.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scene_offers.h"
#include "framework/scenes/web_links.h"
#include "framework/ui/standard_dialogs.h"

namespace Jov {
namespace {

void LoadTable(const PathInfo& path, TextFormat format, LocalizationManager::TableResult done,
               Languages::Language lang) {
    std::make_shared<Localization::LoadableLangText>(path, format, std::move(done), lang)->LoadOnZeroScene();
}

std::shared_ptr<SceneManagement::SleeplessSceneBaseOffer> FindSleepless() {
    return SceneManagement::SceneLoaderBase::FindOffer<SceneManagement::SleeplessSceneBaseOffer>();
}

// The pause panel lets the screen sleep while it shows.
void SleepOnPausePanel(SceneManagement::SleeplessSceneBaseOffer& offer, bool shown) {
    SceneManagement::SleeplessSceneBaseOffer::SetSleepTimeout(!shown &&
                                                              offer.IsNotSleep(Stage::ActiveSceneName()));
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

    KeyListener::is_transition_running = &SceneLoaderBase::IsLoadingLevel;
    LocalizationManager::load_table = &LoadTable;
    PausePanel::find_sleepless = &FindSleepless;
    PausePanel::sleep_on_panel = &SleepOnPausePanel;

    InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>();
    AwakeStatic::AddHook<&SceneLoaderBase::StaticAwake>();
}

}  // namespace Jov
