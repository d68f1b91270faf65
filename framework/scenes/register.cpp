#include "framework/scenes/register.h"

#include "framework/scenes/linker.h"
#include "framework/scenes/loading_widgets.h"
#include "framework/scenes/navigation.h"
#include "framework/scenes/safe_area.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/scene_offers.h"
#include "framework/scenes/web_links.h"

namespace Jov {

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

    InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>();
    AwakeStatic::AddHook<&SceneLoaderBase::StaticAwake>();
}

}  // namespace Jov
