#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/engine.h"

// What every fuzz target shares. Each defines LLVMFuzzerTestOneInput and calls a reader of the game on
// the bytes, as the game would.
namespace fuzz {

using namespace engine;

// Once per process: the assets beside the program, the registered components, a silent log.
void Start();

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of its own for the process, removed at exit.
const std::filesystem::path& Scratch();
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace fuzz
