/*
 * Gathers what the engine logs and traces into process-wide lists, steps the engine frame by
 * frame, and builds or looks up the scene objects, scene values and files that a test needs. Main
 * connects the lists to the two streams before it registers the engine, so messages from
 * registration are kept as well. Tests then advance time through RunFrames, on which RunSeconds
 * builds, or through RunUntil, and read the lists through TakeErrors, Logged and Traced. When a
 * test ends, the listener shuts the engine down and turns the errors nobody took into failures.
 */
#include "tests/support/support.h"

#include <cstdlib>
#include <fstream>

#include "engine/loop/loop.h"
#include "engine/platform/device.h"
#include "engine/scene/assets.h"
#include "engine/scene/object_builder.h"

namespace test {
namespace {

std::vector<std::string> errors;
std::vector<std::string> lines;
std::vector<Trace::Record> records;

// An error goes into both lists, so taking the errors leaves the full log that Logged returns
// untouched.
void KeepLine(const Log::Entry& entry) {
    lines.push_back(entry.text);
    if (entry.IsError()) errors.push_back(entry.text);
}

void KeepRecord(const Trace::Record& record) {
    records.push_back(record);
}

class ErrorWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // Shutting down comes first so that errors logged during it are still in the list when it
        // is read.
        ShutDown();
        for (const auto& error : TakeErrors()) ADD_FAILURE() << "Logged error: " << error;
    }
};

}  // namespace

int Main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of an appended listener and deletes it, so it must come from new.
    testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatch);
    Assets::AddRootBesideProgram("assets");
    Assets::AddRootBesideProgram("test-assets");
    Log::Stream() += &KeepLine;
    Trace::Stream() += &KeepRecord;
    // A game of the tests' own, which keeps nothing in the user's folders.
    Device::Facts().product_name = "Test Game";
    Device::Facts().identifier = "org.example.tests";
    Time::SimulateCalendar(std::chrono::sys_days(std::chrono::year(2026) / 1 / 15) + std::chrono::hours(12));
    RegisterEngine();
    return RUN_ALL_TESTS();
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void RunSeconds(float seconds) {
    // Rounding keeps a product that falls just short of a whole number from losing a frame. A time
    // under half a frame runs none.
    RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

bool RunUntil(const std::function<bool()>& condition, float limit_seconds) {
    const double end = Time::UnscaledNow() + limit_seconds;
    // The condition is tested before the clock, so one that holds at once runs no frame, and one
    // that comes true in the last frame still counts.
    while (!condition()) {
        if (Time::UnscaledNow() >= end) return false;
        RunFrame();
    }
    return true;
}

void Build(const std::string& yaml) {
    World::Wake(ObjectBuilder::BuildScene(Value::Parse(yaml, "test"), World::ActiveScene()));
}

Object& At(const std::string& path) {
    Object* object = World::ActiveScene().Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

namespace {

// The map that a scene file writes for the object at `path` below `objects`: an object's own, or the
// `override` of an object of its template.
const Value* FindWritten(const Value& objects, std::string_view path) {
    // The path is taken apart from the left. "CarScreen/Manager" matches the object CarScreen
    // here, then looks for "Manager" among its children. Without a slash, the substr below yields
    // the whole path.
    const auto slash = path.find('/');
    for (const Value& object : objects.Items()) {
        if (object.Get<std::string>("name", "") != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return &object;
        const std::string_view rest = path.substr(slash + 1);
        // An override is looked up by the whole remaining path as one key, such as "Tip/Hand", and
        // comes before the children.
        if (const Value* changed = object.Find("override"); changed && changed->Find(rest)) {
            return changed->Find(rest);
        }
        // The first match that has children decides the result, even if it is null. A match
        // without them lets the search go on to later objects of the same name.
        if (const Value* children = object.Find("children")) return FindWritten(*children, rest);
    }
    return nullptr;
}

}  // namespace

SceneValue::SceneValue(const std::string& scene, std::string_view object, std::string_view component,
                       std::string field)
    : field_(std::move(field)) {
    const std::string file = "scenes/" + scene + ".yaml";
    const Value* written = FindWritten(Value::Load(file).At("objects"), object);
    if (!written) throw std::runtime_error(fmt::format("{} has no object {}", file, object));
    value_ = &written->At(component).At(field_);
}

std::string SceneValue::Named() const {
    return field_ + " at " + value_->Where();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "little-garage-test-XXXXXX";
    // mkdtemp writes the final name over the six X's, so the string must be writable and is the
    // real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw on a failed removal, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends.
    std::ofstream(path_ / file, std::ios::binary) << text;
}

ChangedAsset::ChangedAsset(const std::string& asset, std::string_view written, std::string_view changed) {
    // An asset that cannot be read counts as empty text, so it ends in the exception below.
    std::string text = Assets::Read(asset).value_or("");
    const auto at = text.find(written);
    if (at == std::string::npos)
        throw std::runtime_error(fmt::format("{} no longer writes {}", asset, written));
    // Just the first occurrence is changed. The copy keeps the asset's relative path, which lets
    // it stand in for the original under the new root.
    folder_.Write(asset, text.replace(at, written.size(), changed));
    Assets::AddRoot(folder_.Path());
}

std::vector<std::string> TakeErrors() {
    return std::exchange(errors, {});
}

const std::vector<std::string>& Logged() {
    return lines;
}

std::vector<Trace::Record> Traced(std::string_view kind) {
    std::vector<Trace::Record> found;
    for (const auto& record : records) {
        if (record.kind == kind) found.push_back(record);
    }
    return found;
}

std::vector<std::string> Traced(std::string_view kind, std::string_view field) {
    std::vector<std::string> texts;
    for (const auto& record : Traced(kind)) texts.push_back(record.Text(field));
    return texts;
}

}  // namespace test
