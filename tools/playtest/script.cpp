/*
 * Runs a text script against the game, one step a line. RunScript launches the session and hands
 * each line with a step on it to RunStep, which takes the verb and then its values from Words.
 * Only wait and tap let frames pass, so a down and an up without a wait between them have no frame
 * between them either. The first step that fails ends the run.
 */
#include <sstream>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/touch_probe.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

constexpr int kTapFrames = 4;
// In seconds; the bound keeps the frame count well within a long.
constexpr double kLongestWait = 1e6;

// The words of one step.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    template <class T>
    T Take() {
        T word{};
        if (!(stream_ >> word)) throw std::runtime_error("a value is missing or malformed");
        return word;
    }
    // Scripts count y from the top and the engine from the bottom: on a screen 720 high, "100 50"
    // becomes (100, 670).
    Vec2 TakePoint() {
        const auto x = Take<float>();
        return {x, Screen::Size().y - Take<float>()};
    }
    // At 60 frames a second, 0.25 becomes 15 frames, and a time below half a frame becomes none.
    long TakeFrames() {
        const auto seconds = Take<double>();
        if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("the time is out of range");
        return std::lround(seconds * Time::kFramesPerSecond);
    }
    int TakeFinger() { return AtEnd() ? 0 : Take<int>(); }
    // A # where the next word would start ends the step, so a remark may follow the values.
    bool AtEnd() { return (stream_ >> std::ws).eof() || stream_.peek() == '#'; }

private:
    std::istringstream stream_;
};

void TraceTree(const std::vector<Object*>& objects, const std::vector<Object*>& touchables) {
    for (const Object* object : objects) {
        // Leaves out everything beneath an inactive object as well.
        if (!object->IsActive()) continue;
        std::vector<Trace::Field> fields{{"path", object->Path()}};
        if (const auto rect = TouchProbe::ScreenRect(*object)) {
            fields.push_back({"x", std::round(double(rect->min.x))});
            // The upper edge, measured from the top as in a script, so that a traced position can
            // be used in a step.
            fields.push_back({"y", std::round(Screen::Height() - double(rect->max.y))});
            fields.push_back({"w", std::round(double(rect->Size().x))});
            fields.push_back({"h", std::round(double(rect->Size().y))});
        }
        if (std::ranges::count(touchables, object)) fields.push_back({"touchable", true});
        Trace::Write("object", std::move(fields));
        TraceTree(object->Children(), touchables);
    }
}

void Pass(Session& session, long frames) {
    for (long frame = 0; frame < frames; ++frame) session.Step();
}

void RunStep(Session& session, Words& words) {
    Hand& hand = session.TheHand();
    const auto verb = words.Take<std::string>();
    if (verb == "wait") {
        Pass(session, words.TakeFrames());
    } else if (verb == "down") {
        // Read in a statement of its own: a call's arguments are evaluated in no fixed order, and
        // the finger comes after the point.
        const Vec2 point = words.TakePoint();
        hand.Down(point, words.TakeFinger());
    } else if (verb == "move") {
        const Vec2 point = words.TakePoint();
        hand.Move(point, words.TakeFinger());
    } else if (verb == "up") {
        hand.Up(words.TakeFinger());
    } else if (verb == "tap") {
        hand.Down(words.TakePoint());
        Pass(session, kTapFrames);
        hand.Up();
        // Lets a frame pass with the finger up before the next step can touch again.
        Pass(session, 1);
    } else if (verb == "key") {
        auto name = words.Take<std::string>();
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        hand.Key(name);
    } else if (verb == "background" || verb == "foreground") {
        hand.SetBackground(verb == "background");
    } else if (verb == "shot") {
        session.Shoot(words.Take<std::string>());
    } else if (verb == "tree") {
        session.Record(verb);
        TraceTree(World::Roots(), TouchProbe::Touchables());
    } else {
        throw std::runtime_error("unknown step '" + verb + "'");
    }
    // Tested when the step has already run: surplus values fail the script but undo nothing.
    if (!words.AtEnd()) throw std::runtime_error("too many values");
}

}  // namespace

int RunScript(Session& session, std::istream& script) {
    session.Launch();
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and remarks count too, so the number matches the file.
        ++number;
        try {
            if (Words words(line); !words.AtEnd()) RunStep(session, words);
        } catch (const std::runtime_error& error) {
            Log::Error(fmt::format("script line {}: {}", number, error.what()));
            return session.Finish(false);
        }
    }
    return session.Finish(true);
}

}  // namespace playtest
