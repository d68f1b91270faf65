#include "engine/scene/stage.h"

#include <algorithm>
#include <set>

#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/scene/assets.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/template.h"

namespace engine::Stage {
namespace {

// Progress rises by this much a frame, so that whoever watches it sees the halfway point pass.
constexpr float kProgressPerFrame = 0.45f;

std::vector<std::shared_ptr<SceneLoad>> loads;
std::vector<Handle<Scene>> unloads;
double activation_time = 0;

std::string FileOf(const std::string& scene) {
    return "scenes/" + scene + ".yaml";
}

// A scene whose file cannot be read, or holds no list of objects, or names a template whose file
// cannot be read, or has an object whose place is refused and that nothing else places, cannot be built: it
// is refused like a missing one, so that whoever asked for it can go elsewhere. Its fault is told once a run.
// An empty list is a scene; a list left out is not.
bool CanBuild(const std::string& scene) {
    static std::set<std::string> damaged;
    if (damaged.contains(scene)) return false;
    try {
        const Value& objects = Value::Load(FileOf(scene)).At("objects");
        if (objects.IsNull()) objects.Fail("no list of objects: the file may be cut short");
        for (const Value& object : objects.Items()) Template::CheckPlaced(object);
        Template::CheckNamedIn(objects);
        return true;
    } catch (const ContentError& fault) {
        Log::Error(fault.what());
        damaged.insert(scene);
        return false;
    }
}

std::vector<Object*> BuildDormant(Scene& scene) {
    std::vector<Object*> roots;
    ReportFaults([&] {
        const Value& file = Value::Load(FileOf(scene.Name()));
        // An unknown key costs its line, not the scene: a child must never be left in an empty one.
        ReportFaults([&] { file.AllowOnly({"objects"}); });
        roots = ObjectBuilder::BuildScene(file.At("objects"), scene);
    });
    return roots;
}

void Activate(Scene& scene) {
    activation_time = Time::Now();
    World::SetActiveScene(scene);
    Trace::Write("scene", {{"name", scene.Name()}});
}

void Finish(SceneLoad& load) {
    if (load.mode == SceneLoad::Mode::Replace) {
        LoadNow(load.scene);
    } else {
        World::Wake(BuildDormant(World::AddScene(load.scene)));
    }
    load.progress = 1;
    load.done = true;
}

void UnloadNow(Scene& scene) {
    const std::string name = scene.Name();
    const bool was_active = &scene == &World::ActiveScene();
    World::DestroyScene(scene);
    if (!was_active) return;
    Activate(World::ActiveScene());
    ActiveSceneChanged()(name, std::string(ActiveSceneName()));
}

}  // namespace

double ActiveSceneAge() {
    return Time::Now() - activation_time;
}

bool Exists(const std::string& scene) {
    return Assets::Find(FileOf(scene)).has_value();
}

const std::string& ActiveSceneName() {
    return World::ActiveScene().Name();
}

std::shared_ptr<SceneLoad> Load(const std::string& scene, SceneLoad::Mode mode) {
    if (!Exists(scene)) {
        Log::Error("There is no scene " + Log::Quoted(scene));
        return nullptr;
    }
    if (!CanBuild(scene)) return nullptr;
    return loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{scene, mode}));
}

void LoadNextFrame(const std::string& scene) {
    if (const auto load = Load(scene)) load->progress = SceneLoad::kReady;
}

void LoadNow(const std::string& name) {
    const std::string previous = ActiveSceneName();
    const auto old_scenes = World::LoadedScenes();
    Scene& scene = World::AddScene(name);
    for (Scene* old : old_scenes) World::DestroyScene(*old);
    Activate(scene);
    World::Wake(BuildDormant(scene));
    ActiveSceneChanged()(previous, scene.Name());
}

Scene& CreateEmpty(const std::string& name) {
    return World::AddScene(name);
}

Scene* FindLoaded(const std::string& name) {
    const auto scenes = World::LoadedScenes();
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found == scenes.end() ? nullptr : *found;
}

void MakeActive(Scene& scene) {
    if (&scene == &World::ActiveScene()) return;
    const std::string previous = ActiveSceneName();
    Activate(scene);
    ActiveSceneChanged()(previous, scene.Name());
}

void Unload(Scene& scene) {
    unloads.push_back(&scene);
}

Event<const std::string&, const std::string&>& ActiveSceneChanged() {
    static Event<const std::string&, const std::string&> event;
    return event;
}

void Check(const std::string& scene) {
    Scene& scratch = World::AddScene(scene);
    BuildDormant(scratch);
    World::DestroyScene(scratch);
}

void AdvanceLoads() {
    for (const auto& scene : std::exchange(unloads, {})) {
        if (scene) UnloadNow(*scene);
    }
    for (const auto& load : std::vector(loads)) {
        if (load->progress < SceneLoad::kReady) {
            load->progress = std::min(load->progress + kProgressPerFrame, SceneLoad::kReady);
        } else if (load->allow_activation) {
            Finish(*load);
        }
    }
    std::erase_if(loads, [](const auto& load) { return load->done; });
}

}  // namespace engine::Stage
