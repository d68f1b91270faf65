/*
 * Starts the framework on small scenes written to a temporary folder, so a dialog can be tested
 * with little else around it. A test first replaces scenes through WriteScene and then calls
 * Launch, which boots the game and waits for the main menu. After that it moves on by taps and
 * ExpectToReach.
 */
#pragma once

#include "engine/loop/loop.h"
#include "engine/scene/assets.h"
#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"
#include "framework/scenes/scene_loader.h"
#include "tests/support/touch.h"

namespace test {

// The framework, started on a main menu that holds only what the test builds.
class DialogTest : public testing::Test, public Tracked {
protected:
    DialogTest() {
        for (const char* scene : {"MainMenu", "Hangar", "Painting"}) WriteScene(scene);
        Assets::AddRoot(assets_.Path());
    }

    void WriteScene(const std::string& name, const std::string& objects = "") {
        // With no objects the list ends in a comma, which YAML allows in a bracketed list.
        assets_.Write("scenes/" + name + ".yaml", "objects: [{name: Camera, Camera: {}}, " + objects + "]");
    }

    static void Launch() {
        Boot(Jov::SceneLoader::zero_scene);
        ExpectToReach("MainMenu");
    }

    static void ExpectToReach(const std::string& scene) {
        EXPECT_TRUE(RunUntil([&] { return Stage::ActiveSceneName() == scene; }, 5)) << scene;
        // The extra second lets the change of scenes finish before the next tap. A scene that is
        // not reached is reported, but the test goes on.
        RunSeconds(1);
    }

    // Every text that is switched on.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const UiText* text : World::FindAll<UiText>()) texts.push_back(text->text);
        return texts;
    }

private:
    TemporaryFolder assets_;
};

}  // namespace test
