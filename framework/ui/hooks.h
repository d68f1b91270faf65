#pragma once

#include <functional>
#include <string>

// What the ui folder asks of the folders written after it. Each hook is filled by one of their
// Register... functions, before any scene; while a hook is empty, its user does what is said beside it.
namespace Jov::UiHooks {

// The address of the app's page in its store, which the update prompt opens. Filled by the store
// folder; while empty, the prompt's accept closes it, as on a platform without a page.
inline std::string (*store_page)() = nullptr;

// What the pause panel does to the screen's sleep as it shows (true) or hides, asked for on the
// panel's first frame; none when the scene loader keeps no sleepless scenes. Filled by the scenes
// folder; while empty, the panel leaves the screen's sleep alone.
inline std::function<void(bool shown)> (*pause_sleep)() = nullptr;

}  // namespace Jov::UiHooks
