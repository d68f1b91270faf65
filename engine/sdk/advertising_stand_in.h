#pragma once

#include "engine/sdk/advertising.h"

// Takes the place of an advertising SDK on phones and in the editor. It reaches no network, and has
// nothing to show unless fill is on; then a plain cover or strip, marked as a test, is the
// advertisement. What it does is traced as "ads" calls.
namespace engine::Advertising::StandIn {

// How a fullscreen advertisement goes.
NAMED_ENUM(Outcome, watched, clicked, skipped, failed, replaced_by_interstitial);

// A tester's way to turn fill on without touching the assets: set this preference to 1.
inline constexpr char kFillPreference[] = "TestAdsFill";

struct Configuration {
    void Describe(Schema& schema);

    bool fill = false;
    Outcome outcome = Outcome::watched;
    float show_seconds = 2;
    bool test_ads = false;
    int manager_count = 1;
    std::vector<AdKind> allowed_kinds;

    // What the SDK's settings start as.
    int interstitial_interval = 0;
    int banner_refresh_interval = 0;
    Audience audience = Audience::Children;
};

// Read from "settings/Advertising.yaml" at first use; tests may change it.
Configuration& Configured();

Sdk& Instance();

}  // namespace engine::Advertising::StandIn
