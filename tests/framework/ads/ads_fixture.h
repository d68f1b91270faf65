#pragma once

#include "engine/loop/loop.h"
#include "engine/platform/device.h"
#include "engine/scene/assets.h"
#include "engine/sdk/advertising_stand_in.h"
#include "framework/ads/ads_manager.h"
#include "framework/scenes/scene_loader.h"
#include "tests/support/support.h"

namespace test {

using namespace Jov::ADS;
using Advertising::StandIn::Outcome;
using Jov::AdsManager;
using Jov::SceneLoader;
using Jov::Scenes;

// An Android phone with fill on, whose scenes hold nothing but a camera.
class AdsTest : public testing::Test, public Tracked {
protected:
    AdsTest() {
        for (const char* scene : {"MainMenu", "Hangar", "Workshop", "TireService", "CarWash"}) {
            assets_.Write(fmt::format("scenes/{}.yaml", scene),
                          "objects: [{name: Camera, Camera: {size: 3.6}}]");
        }
        Assets::AddRoot(assets_.Path());
        Device::Facts().platform = Platform::Android;
        Sdk().fill = true;
        Sdk().interstitial_interval = 0;
    }

    // Returns a reference to shared settings, so a test can change the outcome or the fill between
    // two advertisements.
    static Advertising::StandIn::Configuration& Sdk() { return Advertising::StandIn::Configured(); }

    // Ends on the main menu, some time before the manager is created.
    static void Launch() {
        Boot(SceneLoader::zero_scene);
        RunSeconds(3);
    }
    static void LaunchAndWaitForManager() {
        Launch();
        RunSeconds(3);
    }
    // Waits up to 10 seconds for loading to end, which leaves room for an interstitial during the
    // transition. The further second lets what follows the load settle before the caller looks.
    static void GoTo(Scenes scene) {
        SceneLoader::SwitchToScene(scene);
        EXPECT_TRUE(RunUntil([] { return !SceneLoader::IsLoadingLevel(); }, 10));
        RunSeconds(1);
        EXPECT_EQ(SceneLoader::GetCurrentScene(), scene);
    }

private:
    TemporaryFolder assets_;
};

}  // namespace test
