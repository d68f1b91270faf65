#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

// What the layers tell the engine about themselves, from their Register functions.
namespace engine::Registry {

using Factory = std::unique_ptr<Component> (*)();

void AddComponent(std::string name, Factory factory);
std::unique_ptr<Component> MakeComponent(const std::string& name);  // none for an unknown name

// `name` is how scene files call it.
template <class T>
void AddComponent(std::string name) {
    AddComponent(std::move(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

// The second batch follows the first scene's creation and enable hooks and precedes its first frame.
enum class Startup { BeforeFirstScene, AfterFirstScene };

void AddStartupHook(Startup batch, void (*hook)());
void RunStartupHooks(Startup batch);

}  // namespace engine::Registry
