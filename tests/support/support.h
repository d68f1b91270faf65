#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/core/trace.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/scene/value.h"

// Tests run through ctest, one process each. Assets come from assets/ and tests/assets/.
// A logged error fails the test unless it is taken with TakeErrors.
namespace test {

using namespace engine;

int Main(int argc, char** argv);

void RunFrames(int count = 1);
void RunSeconds(float seconds);
// False if the condition did not come true in time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limit_seconds = 60);

// Adds a list of objects, written as under a scene's `objects`, to the active scene.
void Build(const std::string& yaml);
// An object of the active scene by its path; throws if there is none.
Object& At(const std::string& path);
template <class T>
T& At(const std::string& path) {
    return At(path).Require<T>();
}

// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& file, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// A shipped asset with one piece of its text changed, found before the shipped one while this object
// lives: for a test of what a careless edit does. Throws if the asset no longer writes `written`.
class ChangedAsset {
public:
    ChangedAsset(const std::string& asset, std::string_view written, std::string_view changed);

private:
    TemporaryFolder folder_;
};

// A field of a component as a scene file writes it. A test whose figures follow from a scene reads
// them here, so that its failure names the line that a change of the game touched. The file is parsed
// once for the run, so a SceneValue may be kept for as long as its test.
class SceneValue {
public:
    // `object` is a path through the objects' children, such as "CarScreen/Manager", and on through
    // an `override` of a template's object, such as "Hose/Line". Throws if the file does not write the
    // field there.
    SceneValue(const std::string& scene, std::string_view object, std::string_view component,
               std::string field);

    template <class T>
    T As() const {
        return value_->As<T>();
    }
    // "countQuest at scenes/CarWash.yaml:11", for a failure's message.
    std::string Named() const;

    // For a test that pins the value: fails, naming it, unless the scene gives `expected`. `meaning`
    // says what the game relies on, such as "a visit to the car wash has two clients".
    template <class T>
    testing::AssertionResult Is(const T& expected, std::string_view meaning) const {
        if (As<T>() == expected) return testing::AssertionSuccess();
        return testing::AssertionFailure() << meaning << ", but " << Named() << " gives " << value_->Text();
    }

private:
    std::string field_;
    const Value* value_;
};

// The errors logged since the last call.
std::vector<std::string> TakeErrors();
// Every line logged so far, of any level.
const std::vector<std::string>& Logged();
// The trace records of one kind so far, or one text field of each.
std::vector<Trace::Record> Traced(std::string_view kind);
std::vector<std::string> Traced(std::string_view kind, std::string_view field);

}  // namespace test
