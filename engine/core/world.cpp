/*
 * Keeps one static state with the scenes, the objects kept across them, the running order of
 * components and the lists of what is to be destroyed. When flags change, Refresh calls the hooks
 * that follow from them, and a component enabled for the first time waits among the newcomers
 * until Schedule merges it into the running order. The Run methods then walk that order once per
 * phase of a frame. Doom only notes what is to die; DestroyPending later ends it through
 * DestroyNow and Retire.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/callback.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct DoomedObject {
    // A handle, since the object may be destroyed in another way before its time comes;
    // DestroyPending then skips the entry.
    Handle<Object> object;
    double time;
};

struct State {
    // The body runs after the members are initialised, so an active scene exists from the first
    // use on.
    State() { active = scenes.emplace_back(std::make_unique<Scene>("")).get(); }

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active;
    // Not among the scenes, so LoadedScenes leaves it out and Roots has to add it.
    Scene kept{"Kept"};

    // Settles the order of components whose ExecutionOrder is equal.
    long next_serial = 0;
    // Every component that has ever been enabled, in running order; newcomers join between passes.
    std::vector<Component*> schedule;
    std::vector<Component*> newcomers;
    bool first_frames_due = false;

    std::vector<DoomedObject> doomed_objects;
    std::vector<Handle<Component>> doomed_components;
};

State& TheWorld() {
    static State state;
    return state;
}

// An inactive object is passed over with all that lies under it. Parents come before their
// children, which decides which of several namesakes FindByName gives.
void CollectActive(const std::vector<Object*>& objects, std::vector<Object*>& active) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        active.push_back(object);
        CollectActive(object->Children(), active);
    }
}

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> active;
    CollectActive(World::Roots(), active);
    return active;
}

std::vector<Component*> ComponentsIn(std::span<Object* const> objects) {
    std::vector<Component*> components;
    for (const Object* object : objects) {
        const auto below = object->GetAllInChildren<Component>(true);
        components.insert(components.end(), below.begin(), below.end());
    }
    return components;
}

}  // namespace

std::vector<Object*> Scene::Roots() const {
    return Object::Pointers(roots_);
}

Object* Scene::Find(std::string_view path) const {
    return Object::FindIn(roots_, path);
}

Scene& World::ActiveScene() {
    return *TheWorld().active;
}

Scene& World::KeptScene() {
    return TheWorld().kept;
}

std::vector<Scene*> World::LoadedScenes() {
    std::vector<Scene*> scenes;
    for (const auto& scene : TheWorld().scenes) scenes.push_back(scene.get());
    return scenes;
}

std::vector<Object*> World::Roots() {
    auto scenes = LoadedScenes();
    scenes.push_back(&KeptScene());
    std::vector<Object*> roots;
    for (const Scene* scene : scenes) {
        for (const auto& root : scene->roots_) roots.push_back(root.get());
    }
    return roots;
}

Object* World::FindByName(std::string_view name) {
    const auto objects = ActiveObjects();
    const auto found = std::ranges::find(objects, name, &Object::Name);
    return found == objects.end() ? nullptr : *found;
}

std::vector<Object*> World::FindAllByTag(std::string_view tag) {
    auto objects = ActiveObjects();
    std::erase_if(objects, [&](const Object* object) { return object->Tag() != tag; });
    return objects;
}

Scene& World::AddScene(std::string name) {
    return *TheWorld().scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void World::SetActiveScene(Scene& scene) {
    TheWorld().active = &scene;
}

void World::DestroyScene(Scene& scene) {
    // A dying component may still create objects here.
    while (!scene.roots_.empty()) DestroyNow(scene.Roots());
    State& world = TheWorld();
    // Asked only after the loop, because a dying component's hook may have switched the active
    // scene.
    const bool was_active = world.active == &scene;
    std::erase_if(world.scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
    // There has to be a scene for front() below: destroying the only one leaves a nameless one,
    // which becomes active.
    if (world.scenes.empty()) AddScene("");
    if (was_active) world.active = world.scenes.front().get();
}

Object& World::CreateDormant(std::string name, Object* parent, Scene& scene) {
    std::unique_ptr<Object> object(new Object(std::move(name)));
    object->parent_ = parent;
    // Only a root names its scene; with a parent the scene argument is ignored.
    object->scene_ = parent ? nullptr : &scene;
    object->dormant_ = true;
    Object::List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void World::FinishLoading(std::span<Object* const> dormant) {
    for (Component* component : ComponentsIn(dormant)) Guarded([&] { component->OnLoaded(); });
}

void World::Wake(std::span<Object* const> dormant) {
    // All flags are cleared before the first hook runs, so a hook in one object finds the others
    // of the batch awake.
    for (Object* object : dormant) object->dormant_ = false;
    Refresh(ComponentsIn(dormant));
}

void World::Adopt(Component& component) {
    // The serial must be set before Refresh, which sorts by it.
    component.serial_ = ++TheWorld().next_serial;
    Refresh({&component});
}

// The lower order runs first, then the older component: order 0 with serial 7 comes before order 5
// with serial 2, and that before order 5 with serial 3.
bool World::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->ExecutionOrder(), a->serial_) < std::pair(b->ExecutionOrder(), b->serial_);
}

// Runs the hooks that bring each component in line with its flags. Any hook may change those flags
// and come back here, so they are read afresh before every call.
void World::Refresh(std::vector<Component*> components) {
    std::ranges::sort(components, RunsBefore);
    // The three loops stay apart so that, in one batch, every due OnDisable comes before the first
    // OnCreate, and every due OnCreate before the first OnEnable.
    for (Component* component : components) {
        const bool active = component->owner_->IsActive();
        // Routines end with the activity of the object. A component that is merely disabled on an
        // active object keeps them here.
        if (!active) component->StopRoutines();
        if (component->running_ && !(active && component->enabled_)) {
            // Each flag changes before its hook, so a hook that leads back here does not set off
            // the same call again.
            component->running_ = false;
            component->StopListening();
            Guarded([&] { component->OnDisable(); });
        }
    }
    for (Component* component : components) {
        // Creation waits for an active owner but not for enabled_, so a disabled component is
        // still created.
        if (component->created_ || component->doomed_ || !component->owner_->IsActive()) continue;
        component->created_ = true;
        Guarded([&] { component->OnCreate(); });
    }
    for (Component* component : components) {
        if (component->running_ || component->doomed_ || !component->created_) continue;
        if (!component->enabled_ || !component->owner_->IsActive()) continue;
        component->running_ = true;
        // The mark outlasts a disable, so a component enabled again keeps its place in the
        // schedule instead of entering twice.
        if (!std::exchange(component->scheduled_, true)) TheWorld().newcomers.push_back(component);
        TheWorld().first_frames_due |= !component->had_first_frame_;
        Guarded([&] { component->OnEnable(); });
    }
}

// Must not run while a pass walks the schedule, since the insertion may move the vector's storage.
void World::Schedule() {
    State& world = TheWorld();
    if (world.newcomers.empty()) return;
    std::ranges::sort(world.newcomers, RunsBefore);
    const auto first_new =
        world.schedule.insert(world.schedule.end(), world.newcomers.begin(), world.newcomers.end());
    // Both halves must already be sorted by RunsBefore, so a component's order may not change
    // while it is scheduled. Orders 0 and 10 joined by a newcomer of 5 become 0, 5, 10.
    std::ranges::inplace_merge(world.schedule, first_new, RunsBefore);
    world.newcomers.clear();
}

void World::RunEarlyUpdates() {
    Schedule();
    for (Component* component : TheWorld().schedule) {
        // Unlike RunHook this does not ask for a first frame, so a new component can get an early
        // update before OnFirstFrame.
        if (component->running_) Guarded([&] { component->OnEarlyUpdate(); });
    }
}

void World::RunFirstFrames() {
    // What a first frame activates has its own first frame before anything is updated.
    while (std::exchange(TheWorld().first_frames_due, false)) {
        Schedule();
        for (Component* component : TheWorld().schedule) {
            // The test for running comes first and leaves the mark of a stopped component
            // untouched; when that one is enabled later, Refresh raises first_frames_due again.
            if (!component->running_ || std::exchange(component->had_first_frame_, true)) continue;
            Guarded([&] { component->OnFirstFrame(); });
        }
    }
}

void World::RunHook(void (Component::*hook)()) {
    for (Component* component : TheWorld().schedule) {
        // A component disabled before its first frame and enabled again during the updates is
        // already scheduled, but must wait for the next RunFirstFrames.
        if (component->running_ && component->had_first_frame_) Guarded([&] { (component->*hook)(); });
    }
}

void World::RunPhysicsStep() {
    RunHook(&Component::OnPhysicsStep);
}

void World::RunUpdates() {
    RunHook(&Component::OnUpdate);
}

void World::RunLateUpdates() {
    RunHook(&Component::OnLateUpdate);
}

void World::Doom(Object& object, float delay) {
    // A delay of 0 is due at the next DestroyPending. An object may be listed more than once; the
    // entry that falls due first ends it.
    TheWorld().doomed_objects.push_back({&object, Time::Now() + delay});
}

void World::Doom(Component& component) {
    // The mark works at once: from here on Refresh neither creates nor enables the component.
    if (!std::exchange(component.doomed_, true)) TheWorld().doomed_components.push_back(&component);
}

void World::DestroyPending() {
    State& world = TheWorld();
    // A destroy hook may doom more.
    for (bool destroyed_any = true; destroyed_any;) {
        destroyed_any = !world.doomed_components.empty();
        // The list is taken out whole, so hooks can add to the emptied one without disturbing this
        // loop; the next round picks those up.
        for (const auto& component : std::exchange(world.doomed_components, {})) {
            if (component) DestroyNow(*component);
        }
        for (const DoomedObject& doomed : std::exchange(world.doomed_objects, {})) {
            if (!doomed.object) continue;
            if (doomed.time > Time::Now() + Time::kTolerance) {
                // Putting an entry back does not count as destroying, or the outer loop would spin
                // until the time came.
                world.doomed_objects.push_back(doomed);
            } else {
                DestroyNow({doomed.object.Get()});
                destroyed_any = true;
            }
        }
    }
}

void World::DestroyEverything() {
    // Walks a copy of the list, so the nameless scene that DestroyScene adds after the last one is
    // not destroyed in turn.
    for (Scene* scene : LoadedScenes()) DestroyScene(*scene);
    while (!Roots().empty()) DestroyNow(Roots());
}

// The last hooks of components that no longer run, and their removal from the schedule.
void World::Retire(const std::vector<Component*>& components) {
    // All are marked before the first OnDestroy, so no hook can have Refresh revive another of
    // them.
    for (Component* component : components) component->doomed_ = true;
    for (Component* component : components) {
        // OnDestroy answers OnCreate: a component that was never created gets none, and one listed
        // twice gets it once.
        if (std::exchange(component->created_, false)) Guarded([&] { component->OnDestroy(); });
    }
    // A separate loop after all the hooks, because an OnDestroy may still start routines or listen
    // to something.
    for (Component* component : components) {
        component->StopRoutines();
        component->StopListening();
        component->scheduled_ = false;
        component->EndLife();
    }
    const auto is_retired = [](const Component* component) { return !component->scheduled_; };
    // This shifts the schedule, so no pass may be under way; that is why Doom defers the work to
    // DestroyPending.
    std::erase_if(TheWorld().schedule, is_retired);
    std::erase_if(TheWorld().newcomers, is_retired);
}

void World::DestroyNow(const std::vector<Object*>& objects) {
    // If a hook has moved one of the objects under another, detaching the upper one destroys both,
    // and the lower one's handle is empty by the time its turn comes.
    const std::vector<Handle<Object>> dying(objects.begin(), objects.end());
    for (Object* object : objects) object->dormant_ = true;
    Refresh(ComponentsIn(objects));
    // The last hooks may move objects under the dying ones, even one of those under another.
    for (;;) {
        // The raw pointers hold throughout this loop, as nothing is detached before it ends. Each
        // round retires what the hooks of the last one brought in.
        auto components = ComponentsIn(objects);
        std::erase_if(components, [](const Component* component) { return component->Life().IsOver(); });
        if (components.empty()) break;
        Retire(components);
    }
    for (const Handle<Object>& object : dying) {
        if (object) object->Detach();
    }
}

void World::DestroyNow(Component& component) {
    // Retire expects components that no longer run, so this one is switched off first.
    component.SetEnabled(false);
    Retire({&component});
    // The owner's list holds the component, so the reference is dead after this.
    std::erase_if(component.owner_->components_,
                  [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace engine
