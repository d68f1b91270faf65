/*
 * Keeps two tables for the whole run, one from component names to the functions that make them,
 * the other from startup batches to their hooks, which run in the order they were added.
 */
#include "engine/scene/registry.h"

#include <map>

#include "engine/core/callback.h"
#include "engine/core/errors.h"

namespace engine::Registry {
namespace {

// Built on the first call, so it exists however early a component is added.
std::map<std::string, Factory>& Factories() {
    static std::map<std::string, Factory> factories;
    return factories;
}

std::vector<void (*)()>& Hooks(Startup batch) {
    static std::map<Startup, std::vector<void (*)()>> hooks;
    return hooks[batch];
}

}  // namespace

void AddComponent(std::string name, Factory factory) {
    const auto [entry, added] = Factories().emplace(std::move(name), factory);
    // `name` may already be moved from, so the message reads the entry that holds it.
    if (!added) throw ArgumentException("Two components are named " + entry->first);
}

std::unique_ptr<Component> MakeComponent(const std::string& name) {
    const auto entry = Factories().find(name);
    return entry == Factories().end() ? nullptr : entry->second();
}

void AddStartupHook(Startup batch, void (*hook)()) {
    Hooks(batch).push_back(hook);
}

void RunStartupHooks(Startup batch) {
    for (const auto hook : Hooks(batch)) Guarded(hook);
}

}  // namespace engine::Registry
