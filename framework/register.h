#pragma once

namespace Jov {

// Registers the components, start-up hooks and scene offers of every framework folder, before any scene.
void RegisterFramework();

}  // namespace Jov
