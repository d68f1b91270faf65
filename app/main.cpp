/*
 * Settles the game's name, the device facts and the command line first, then finds the assets and
 * runs StartGame in a window. A std::exception from the asset search or the run ends the process
 * with status 1; a command line that stops the program ends it sooner, with the status from
 * app::Parse.
 */
#include <random>

#include "app/identity.h"
#include "app/options.h"
#include "engine/loop/loop.h"
#include "engine/loop/window.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web.h"
#include "engine/scene/assets.h"
#include "framework/framework.h"
#include "framework/register.h"
#include "game/game.h"
#include "game/register.h"

namespace {

using namespace engine;

void PrintProblem(const Log::Entry& entry) {
    if (entry.level == Log::Level::Info) return;
    fmt::print(stderr, "{}: {}\n", entry.IsError() ? "error" : "warning", entry.text);
}

void FindAssets() {
    // Beside the program in the build folder; in the shared data once installed.
    if (!Assets::AddRootBesideProgram("assets")) Assets::AddRootBesideProgram("../share/little-garage");
    // One file from each of two folders is probed, so that an incomplete set of assets stops the
    // start here and not at some later load.
    if (!Assets::Find("scenes/InitScene.yaml") || !Assets::Find("atlases/ui/kit.yaml")) {
        throw std::runtime_error("cannot find the game's assets");
    }
}

void StartGame() {
    Random::Seed(std::random_device{}());
    Preferences::Open(Preferences::DefaultFolder());
    Application::AllowOpeningUrls();
    Web::GoLive();

    RegisterEngine();
    Jov::RegisterFramework();
    game::RegisterGame();
    game::Launch();
}

}  // namespace

int main(int argc, char** argv) {
    app::NameTheGame();
    Device::ReadFromSystem();
    WindowOptions window{.title = Device::Facts().product_name};

    CLI::App command("Little Garage: wash, refuel, repair, paint and tune cars.", "little-garage");
    command.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app::AddSizeOption(command, window.width, window.height);
    // Parsed after ReadFromSystem, so that --device and --online have the last word on the facts.
    app::AddDeviceOptions(command);
    // Tests for a status, not for its value: 0, as after --help, must end the program too.
    if (const auto status = app::Parse(command, argc, argv)) return *status;

    Log::Stream() += &PrintProblem;
    try {
        FindAssets();
        RunInWindow(window, &StartGame);
    } catch (const std::exception& error) {
        fmt::print(stderr, "little-garage: {}\n", error.what());
        return 1;
    }
    return 0;
}
