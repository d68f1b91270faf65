/*
 * Reads the command line, prepares the game and hands one Session to the chosen command, whose
 * result becomes the exit status. Declare binds the options to the fields of Options, so the
 * initial values there are the defaults. Run checks the shape, completes the session's options,
 * makes the Session and then calls SetUp, which has to finish before the command starts. What is
 * thrown on the way ends in main, which prints it and returns 2.
 */
#include <charconv>
#include <iostream>

#include "app/identity.h"
#include "app/options.h"
#include "engine/loop/loop.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/assets.h"
#include "framework/framework.h"
#include "framework/register.h"
#include "game/register.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

// The parser keeps references to these fields, so the object must stay in place until parsing is
// over.
struct Options {
    SessionOptions session;
    int width = 1280;
    int height = 720;
    std::string language = "English";
    std::string save_folder;
    std::vector<std::string> preferences;

    std::string script_file;
    // Shared by solve, bench and follow. A command that does not declare one of its options leaves
    // that field at its default.
    Goal goal;
    float monkey_seconds = 0;
    bool check_trace = false;
};

void Declare(CLI::App& tool, Options& options) {
    // Exactly one command, which main relies on when it takes the front of the list.
    tool.require_subcommand(1);
    // Lets the general options stand after the command too, as in "solve --seed 3". Commands
    // inherit this when they are added, so it has to be set before them.
    tool.fallthrough();
    tool.add_option("--scene", options.session.scene, "In place of the first scene");
    tool.add_option("--seed", options.session.seed, "Of all chance (1)");
    app::AddSizeOption(tool, options.width, options.height);
    tool.add_option("--language", options.language, "The device's")
        ->check(CLI::IsMember({"English", "Russian"}));
    app::AddDeviceOptions(tool);
    tool.add_option("--save", options.save_folder, "Keep the preferences in this folder");
    // Each --pref takes a single value and is repeated for more; otherwise the list would also
    // swallow the words after it, such as the command.
    tool.add_option("--pref", options.preferences, "Set a preference first")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    tool.add_option("--shots", options.session.shots_folder, "Save pictures in this folder");
    // --shots is looked up by name here, so it must have been added before.
    tool.add_option("--every", options.session.seconds_between_shots, "Seconds between pictures (2)")
        ->check(CLI::PositiveNumber)
        ->needs("--shots");
    tool.add_option("--record", options.session.record_file, "Write the run as a script");

    tool.add_subcommand("script", "Play a script; - is standard input")
        ->add_option("file", options.script_file)
        ->required();
    for (CLI::App* command : {tool.add_subcommand("solve", "Play until the hangar is reached"),
                              tool.add_subcommand("bench", "Solve with every frame drawn and timed")}) {
        command->add_option("--visits", options.goal.visits, "Play on through this many visits")
            ->check(CLI::NonNegativeNumber);
        command->add_flag("--mash", options.goal.mash, "Add bursts of random touches");
    }
    CLI::App* follow = tool.add_subcommand("follow", "Do only what the hint hands show");
    follow->add_option("--visits", options.goal.visits, "Play on through this many visits")
        ->check(CLI::NonNegativeNumber);
    follow
        ->add_option("--reach", options.goal.reach, "Land each touch up to this many screen heights off (0)")
        ->check(CLI::NonNegativeNumber);
    tool.add_subcommand("monkey", "Touch at random")
        ->add_option("seconds", options.monkey_seconds)
        ->required()
        ->check(CLI::PositiveNumber);
    tool.add_subcommand(
            "check", "Report every broken reference in the assets, one line each; --trace prints the trace")
        ->add_flag("--trace", options.check_trace, "Print the whole trace instead");
}

// True only if the whole text is a number that fits: "12" passes as an int, but "12px", "1.5" and
// an empty text do not. `number` may have changed even when the answer is false.
template <class Number>
bool LooksLike(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

// The text decides the type: "3" is stored as an int, "3.0" as a float and "3x" as a string. A
// float needs a point, so "1e3" stays a string. Only the first '=' splits, so the value may
// contain others.
void SetPreference(const std::string& assignment) {
    const auto equals = assignment.find('=');
    if (equals == 0 || equals == std::string::npos) throw std::runtime_error("--pref: expected KEY=VALUE");
    const std::string key = assignment.substr(0, equals), text = assignment.substr(equals + 1);
    if (int whole = 0; LooksLike(text, whole)) return Preferences::SetInt(key, whole);
    if (float real = 0; text.find('.') != std::string::npos && LooksLike(text, real))
        return Preferences::SetFloat(key, real);
    Preferences::SetString(key, text);
}

// The game's window puts bars round any other shape, so no player ever sees one.
void CheckShape(const Options& options) {
    // Multiplying crosswise keeps the comparison in whole numbers. 1280x720 passes, as 3840 is not
    // below 2880 and 11520 not above 15120; 720x1280 fails, as 2160 is below 5120.
    if (options.width * 3 < options.height * 4 || options.width * 9 > options.height * 21) {
        throw std::runtime_error("--size: expected a shape from 4:3 to 21:9");
    }
}

void SetUp(const Options& options) {
    if (!Assets::AddRootBesideProgram("assets")) throw std::runtime_error("cannot find the game's assets");
    // The result is ignored because this root is optional, unlike the one above.
    Assets::AddRootBesideProgram("test-assets");
    Screen::SetSize(options.width, options.height);
    app::NameTheGame();
    // The parser lets only the listed names through, which the dereference depends on.
    Device::Facts().language = *ParseEnum<DeviceLanguage>(options.language);
    // The folder is opened first, so that the assignments go to the preferences kept there.
    if (!options.save_folder.empty()) Preferences::Open(options.save_folder);
    for (const std::string& assignment : options.preferences) SetPreference(assignment);

    RegisterEngine();
    Jov::RegisterFramework();
    game::RegisterGame();
}

int Run(const std::string& command, Options& options) {
    CheckShape(options);
    // A script may be the recording of random touches, or may press the home button.
    options.session.forgive_second_switch = command == "monkey" || command == "script" || options.goal.mash;
    // A plain check reports faults only; --trace turns that off. Both this field and the one above
    // must be set before the Session is made from them.
    options.session.faults_only = command == "check" && !options.check_trace;
    Session session(options.session);
    SetUp(options);
    if (command == "solve") return Solve(session, options.goal);
    if (command == "bench") return Bench(session, options.goal);
    if (command == "follow") return Follow(session, options.goal);
    if (command == "monkey") return Monkey(session, options.monkey_seconds);
    if (command == "check") return Check(session);
    // Only "script" is left here, since the parser accepts no other command.
    if (options.script_file == "-") return RunScript(session, std::cin);
    std::ifstream script(options.script_file);
    // On some platforms a directory opens like a file, so the stream's state alone does not tell.
    if (!script || std::filesystem::is_directory(options.script_file))
        throw std::runtime_error("cannot read " + options.script_file);
    return RunScript(session, script);
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    CLI::App tool("Plays Little Garage on a simulated clock, without a window, and prints its trace.",
                  "playtest");
    playtest::Options options;
    playtest::Declare(tool, options);
    // Tests whether there is a status, not its value, so a status of 0 also ends the program here.
    if (const auto status = app::Parse(tool, argc, argv)) return *status;
    try {
        return playtest::Run(tool.get_subcommands().front()->get_name(), options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        // The Session inside Run has already been destroyed by the time this is reached.
        engine::ShutDown();
        return 2;
    }
}
