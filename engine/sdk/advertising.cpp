/*
 * Maps banner positions to screen points, forwards to the chosen SDK, and ties a banner to a
 * component's enabled time. PlacedBanner works through the manager initialised last.
 */
#include "engine/sdk/advertising.h"

#include "engine/core/world.h"
#include "engine/scene/schema.h"
#include "engine/sdk/advertising_stand_in.h"

namespace engine::Advertising {

Vec2 AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopCenter: return {0.5f, 1};
        case BannerPosition::TopLeft: return {0, 1};
        case BannerPosition::TopRight: return {1, 1};
        case BannerPosition::BottomCenter: return {0.5f, 0};
        case BannerPosition::BottomRight: return {1, 0};
        // Bottom left, and also Undefined.
        default: return {0, 0};
    }
}

Sdk& CurrentSdk() {
    return StandIn::Instance();
}

Manager& ManagerBuilder::Initialize() const {
    return CurrentSdk().Initialize(*this);
}

bool PlacedBanner::IsPresent() {
    return World::Find<PlacedBanner>() != nullptr;
}

void PlacedBanner::Describe(Schema& schema) {
    schema.Optional("position", position);
}

void PlacedBanner::OnEnable() {
    Manager* manager = CurrentSdk().LastManager();
    // Nothing retries later: a manager initialised after this shows no banner until the component
    // is enabled again.
    if (!manager) return;
    // Set first, so that the banner appears in its place at once.
    manager->SetPosition(position);
    manager->Show(AdKind::Banner);
}

void PlacedBanner::OnDisable() {
    if (Manager* manager = CurrentSdk().LastManager()) manager->HideBanner();
}

}  // namespace engine::Advertising
