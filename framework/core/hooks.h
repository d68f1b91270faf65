#pragma once

// What the core folder asks of the folders written after it. Each hook is filled by one of their
// Register... functions, before any scene; while a hook is empty, its user does what is said beside it.
namespace Jov::CoreHooks {

// Whether a scene transition runs, when the key listener lets keys go unheard. Filled by the scenes
// folder; while empty, every key is heard.
inline bool (*is_transition_running)() = nullptr;

}  // namespace Jov::CoreHooks
