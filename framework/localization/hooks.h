#pragma once

#include "framework/localization/localization_manager.h"

// What the localization folder asks of the folders written after it. Each hook is filled by one of
// their Register... functions, before any scene; while a hook is empty, its user does what is said
// beside it.
namespace Jov::LocalizationHooks {

// Makes the loadable of one language's table at `path` and hands it to the scene loader, which holds
// the next scene until it is in. Filled by the scenes folder; while empty no table loads, as when the
// tables are off.
inline void (*load_table)(const PathInfo& path, TextFormat format, LocalizationManager::TableResult done,
                          Languages::Language lang) = nullptr;

}  // namespace Jov::LocalizationHooks
