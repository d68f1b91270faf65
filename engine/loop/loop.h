#pragma once

#include <string>

namespace engine {

// Registers the components of every engine folder.
void RegisterEngine();

// Runs the first batch of start-up hooks, loads the scene, and runs the second batch.
void Boot(const std::string& first_scene);

// One frame of logic, 1/60 s. It draws nothing: a picture may be taken between any two frames.
void RunFrame();

// Destroys every object. Call it before main returns.
void ShutDown();

}  // namespace engine
