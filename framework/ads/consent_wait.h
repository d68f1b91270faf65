#pragma once

#include "framework/ads/ads_manager.h"
#include "framework/scenes/loadables.h"

namespace Jov {

// Holds a transition back until a consent dialog has been answered. This game has no such dialog.
class AdsManager::PauseSceneLoadingToConsent final : public ILoadable {
public:
    void OnConsent() {
        done_ = true;
        Utils::Try("Init Ads Manager", &CreateManager);
    }

    const std::string& identifier() const override { return identifier_; }
    bool isDone() const override { return done_; }
    float progress() const override { return 0.2f; }
    std::string GetProgressBytesString() const override { return {}; }
    std::optional<Routine> GetEnumerator() override { return LoadableObject::WaitUntilDone(*this); }
    void Dispose() override {}  // only consent ends the wait

private:
    std::string identifier_ = "UserConsentDialog";
    bool done_ = false;
};

}  // namespace Jov
