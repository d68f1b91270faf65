#pragma once

#include <string>

namespace game {

// Registers the components and start-up hooks of every game folder, after the framework's.
void RegisterGame();

// Starts the game in its zero scene, after registration. A name replaces the settings' first scene.
void Launch(const std::string& first_scene = {});

}  // namespace game
