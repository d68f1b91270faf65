// Plays the showcase scene in a window and prints what reaches it. Escape saves a picture, if a file
// is named, and quits.

#include "engine/animation/tween.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/loop/loop.h"
#include "engine/loop/window.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "engine/ui/controls.h"

namespace {

using namespace engine;

void Say(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// The path must name an object of the active scene, since what Find returns is dereferenced
// untested.
Object& At(std::string_view path) {
    return *World::ActiveScene().Find(path);
}

class Showcase final : public Component {
public:
    explicit Showcase(std::string picture_file) : picture_file_(std::move(picture_file)) {}

private:
    void OnFirstFrame() override {
        const TextureRef hole = Texture::Create(24, 24);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                // Only texels nearer than 5 to (12, 14) turn white: (16, 14) at distance 4 does,
                // (17, 14) at exactly 5 does not.
                if (Distance({x, y}, {12, 14}) < 5) hole->SetPixel(x, y, Color::White());
            }
        }
        At("House").Require<SpriteRenderer>().mask.texture = hole;
        At("Hud/Play").Require<Button>().clicked += {this, &Showcase::Walk};
        Application::Paused() += {this, &Showcase::TellPause};
        Application::Focused() += {this, &Showcase::TellFocus};
        Say("ready");
    }
    // Returns the frames since the mark and moves the mark to now: with the mark at 100 in frame
    // 130 it gives 30 and leaves 130. Marks start at 0, so a first call counts from frame 0.
    static std::int64_t FramesSince(std::int64_t& mark) {
        return Time::Frame() - std::exchange(mark, Time::Frame());
    }
    void TellPause(bool paused) {
        // Runs for pausing too, though only resuming prints the count, because pausing has to set
        // the mark that resuming counts from.
        const auto frames = FramesSince(pause_frame_);
        Say(paused ? "paused" : fmt::format("resumed after {} frames", frames));
    }
    void TellFocus(bool focused) {
        const auto frames = FramesSince(focus_frame_);
        Say(focused ? fmt::format("focused after {} frames", frames) : "unfocused");
    }
    void Walk() {
        Tween::MoveX(At("Child"), 3, 0.5f).OnComplete({this, [] { Say("arrived"); }});
    }
    void OnUpdate() override {
        if (!Input::KeyPressed("escape")) return;
        // Without a file name the test stops before anything is captured. A picture that can't be
        // saved prints nothing, and the program quits all the same.
        if (!picture_file_.empty() && Graphics::Capture().SavePng(picture_file_)) Say("pictured");
        Application::RequestQuit();
    }

    std::string picture_file_;
    std::int64_t pause_frame_ = 0;
    std::int64_t focus_frame_ = 0;
};

void PrintError(const Log::Entry& entry) {
    if (entry.IsError()) Say("error: " + entry.text);
}

}  // namespace

int main(int argc, char** argv) {
    Assets::AddRootBesideProgram("assets");
    Assets::AddRootBesideProgram("test-assets");
    // Subscribed before the window runs, so errors logged while the engine registers and boots are
    // printed as well.
    Log::Stream() += &PrintError;
    RunInWindow({.title = "Showcase"}, [&] {
        RegisterEngine();
        Boot("test/Showcase");
        // Added after Boot, because the component's first frame looks up House and Hud/Play in the
        // active scene.
        Object::Create("Showcase").Add<Showcase>(argc > 1 ? argv[1] : "");
    });
}
