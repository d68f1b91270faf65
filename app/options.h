/*
 * Adds the shared options to a CLI11 command and parses it. The size goes to the caller's own
 * variables, held by reference, so these must live until Parse has run; the device options write
 * straight into the global device facts.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "engine/platform/device.h"

// The command-line options that the game and playtest share.
namespace app {

inline void AddSizeOption(CLI::App& command, int& width, int& height) {
    const auto read = [&](const std::string& text) {
        constexpr int kSmallest = 240, kLargest = 8192;
        char rest = 0;
        // The %c catches anything after the height: "1280x720" fills two fields and passes,
        // "1280x720p" fills three and is refused.
        const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
        if (!parsed || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
            throw CLI::ValidationError("--size", "expected WxH, each from 240 to 8192");
        }
    };
    command.add_option_function<std::string>("--size", read, "Size in pixels (1280x720)")->type_name("WxH");
}

inline void AddDeviceOptions(CLI::App& command) {
    const auto read = [](const std::string& device) {
        // "desktop" changes nothing and leaves the platform as it was found.
        if (device == "android") engine::Device::Facts().platform = engine::Platform::Android;
    };
    command.add_option_function<std::string>("--device", read, "Behave as on this device (desktop)")
        ->check(CLI::IsMember({"desktop", "android"}));
    const auto connect = [] { engine::Device::Facts().reachability = engine::Reachability::LocalNetwork; };
    command.add_flag_callback("--online", connect, "The device reports a network");
}

// The exit status if the program should not go on.
inline std::optional<int> Parse(CLI::App& command, int argc, char** argv) {
    command.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + " (see --help)\n";
    });
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11's exit prints the help or the message and gives 0 for --help; every other code
        // becomes 2.
        return command.exit(error) == 0 ? 0 : 2;
    }
    return std::nullopt;
}

}  // namespace app
