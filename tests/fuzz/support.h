#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/engine.h"

// What the fuzz targets share. Each defines LLVMFuzzerTestOneInput and hands the bytes to a reader of
// the game as the game would; the reader may answer with a ContentError, and anything else it does
// wrong (a crash, another exception, a leak, a hang, an absurd allocation) is a finding.
namespace fuzz {

using namespace engine;

// Once a process: the assets beside the program and a root of its own above them, the registered
// components, and a log that goes nowhere.
void Start();

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// An empty folder of the process's own, removed at exit; it is also the topmost asset root.
const std::filesystem::path& Scratch();
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

// Builds into a scene of its own, which is gone when this returns.
template <class Step>
void InScratchScene(Step&& step) {
    Scene& scene = World::AddScene("Fuzz");
    ReportFaults([&] { step(scene); });
    World::DestroyScene(scene);
}

}  // namespace fuzz
