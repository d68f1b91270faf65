#pragma once

#include <optional>

#include "engine/sdk/advertising.h"

// What the scenes folder asks of the folders written after it. Each hook is filled by one of their
// Register... functions, before any scene; while a hook is empty, its user does what is said beside it.
namespace Jov::ScenesHooks {

// The interstitial of a simulated transition. Filled by the ads folder; while empty, a simulated
// transition shows no advertisement.
inline void (*show_interstitial)() = nullptr;

// Keeps the banner's override for its next showing. Filled by the ads folder; while empty, the override
// is not kept.
inline void (*override_banner)(std::optional<bool> visible,
                               engine::Advertising::BannerPosition pos) = nullptr;

}  // namespace Jov::ScenesHooks
