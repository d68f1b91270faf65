/*
 * Sets up one repeatable run of the game, advances it frame by frame and reports on it. The
 * constructor fixes the seed and the calendar and connects the listeners; Launch comes next, then
 * Step for each frame, and Finish last, since it shuts the game down. Logged errors are counted on
 * the way and decide the exit status together with the goal. In a recorded run the hand's actions
 * reach Record, which first writes the time since the previous line as a wait.
 */
#include "tools/playtest/session.h"

#include <nlohmann/json.hpp>

#include "engine/loop/loop.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/stage.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/register.h"

namespace playtest {
namespace {

constexpr std::string_view kSecondSwitchRefusal = "There is still a transition to the scene";

// Whole numbers print without a fraction, and floats without their binary noise.
nlohmann::ordered_json Rounded(double number) {
    // 2.0 becomes 2, and 3.14159 becomes 3.1416 below. The limit keeps the cast within the range
    // of 64 bits.
    if (number == std::round(number) && std::abs(number) < 1e15) return static_cast<std::int64_t>(number);
    return std::round(number * 1e4) / 1e4;
}

void Print(const Trace::Record& record) {
    nlohmann::ordered_json line{{"t", Rounded(Time::UnscaledNow())}, {"ev", record.kind}};
    for (const Trace::Field& field : record.fields) {
        if (const auto* number = std::get_if<double>(&field.value)) {
            line[field.key] = Rounded(*number);
        } else {
            std::visit([&](const auto& value) { line[field.key] = value; }, field.value);
        }
    }
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    std::puts(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

// The game never opens these by name: the zero scene would open itself again for ever, and an offer's
// scene is reached only through the offer's redirect, which the loader refuses to be asked for.
void CheckFirstScene(const std::string& scene) {
    using namespace Jov::SceneManagement;
    if (scene == SceneLoaderBase::zero_scene) {
        throw std::runtime_error(scene + " is where every run starts; leave --scene out to start there");
    }
    for (const auto make : InitializeSceneOfferAttribute::Marked()) {
        if (make()->OfferScene() == scene) {
            throw std::runtime_error(scene +
                                     " opens only through its offer; start in a scene that leads there");
        }
    }
    if (!Stage::Exists(scene)) throw std::runtime_error("there is no scene '" + scene + "'");
}

}  // namespace

Session::Session(SessionOptions options) : options_(std::move(options)) {
    if (!options_.faults_only) Trace::Stream() += &Print;
    // Connected in both modes, because errors count towards the exit status even when no trace is
    // printed.
    Log::Stream() += {this, &Session::HearLog};
    Random::Seed(options_.seed);
    Time::SimulateCalendar(std::chrono::sys_days(std::chrono::year(2026) / 1 / 15) + std::chrono::hours(12));
    if (!options_.shots_folder.empty()) std::filesystem::create_directories(options_.shots_folder);
    // Whatever is added below this line happens only in runs that are recorded.
    if (options_.record_file.empty()) return;
    recording_.open(options_.record_file);
    if (!recording_) throw std::runtime_error("cannot write " + options_.record_file);
    hand_.acted += {this, &Session::Record};
}

void Session::Launch() {
    if (!options_.scene.empty()) CheckFirstScene(options_.scene);
    game::Launch(options_.scene);
    next_shot_ = options_.seconds_between_shots;
}

void Session::Step() {
    if (Application::IsPaused() || Application::IsQuitRequested()) return;
    RunFrame();
    // The tolerance lets a shot through when the summed frame times fall short of its moment by a
    // rounding error.
    if (options_.shots_folder.empty() || Time::UnscaledNow() + Time::kTolerance < next_shot_) return;
    // Counts from the planned moment and not from the present one, so lateness does not add up: 2,
    // 4, 6 seconds.
    next_shot_ += options_.seconds_between_shots;
    // Only the last part of a name with slashes is kept, as the rest would point into another
    // folder. At 12 seconds the file name begins with 0012.0, so that names sort by time.
    const std::string scene = std::filesystem::path(Stage::ActiveSceneName()).filename();
    Shoot(fmt::format("{}/{:06.1f}-{}.png", options_.shots_folder, Time::UnscaledNow(), scene));
}

void Session::Shoot(const std::string& file) {
    if (!Graphics::Capture().SavePng(file)) throw std::runtime_error("cannot write " + file);
}

int Session::Finish(bool reached_goal, std::vector<Trace::Field> more) {
    if (recording_.is_open()) RecordWait();
    // The name is copied before the shutdown, while the error count is read after it, so that
    // errors logged during the shutdown still count.
    const std::string scene = Stage::ActiveSceneName();
    Application::NotifyQuitting();
    ShutDown();
    Trace::Record end{"end",
                      {{"scene", scene}, {"errors", double(errors_)}, {"frames", double(Time::Frame())}}};
    end.fields.insert(end.fields.end(), more.begin(), more.end());
    if (!options_.faults_only) Print(end);
    return reached_goal && errors_ == 0 ? 0 : 1;
}

void Session::HearLog(const Log::Entry& entry) {
    const bool forgiven =
        options_.forgive_second_switch && entry.text.find(kSecondSwitchRefusal) != std::string::npos;
    // A forgiven refusal is still printed as an error; it just does not fail the run.
    if (entry.IsError() && !forgiven) ++errors_;
    const char* level = entry.IsError() ? "error" : entry.level == Log::Level::Warning ? "warning" : "info";
    if (!options_.faults_only) return Print({"log", {{"level", level}, {"text", entry.text}}});
    if (entry.level != Log::Level::Info) fmt::print("{}: {}\n", level, entry.text);
}

void Session::Record(const std::string& line) {
    if (!recording_.is_open()) return;
    RecordWait();
    recording_ << line << std::endl;  // flushed, so that a crash leaves its script behind
}

void Session::RecordWait() {
    // From frame 120 to frame 150, at 60 frames a second, this writes "wait 0.500". Three decimals
    // are enough for the script's rounding to get the same number of frames back.
    const auto frames = Time::Frame() - std::exchange(recorded_frames_, Time::Frame());
    if (frames > 0) recording_ << fmt::format("wait {:.3f}\n", double(frames) / Time::kFramesPerSecond);
}

}  // namespace playtest
