#pragma once

#include <span>

#include "engine/core/component.h"

namespace engine {

// Owns root objects. Scenes are owned by the World and loaded through Stage.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    std::vector<Object*> Roots() const;
    Object* Find(std::string_view path) const;  // "Car/Door", active or not

private:
    friend class Object;
    friend class World;

    std::string name_;
    Object::List roots_;
};

// Every scene with its objects, and the running of their hooks.
class World {
public:
    // Before the first scene is loaded this is an empty one without a name.
    static Scene& ActiveScene();
    // The roots of all scenes, then the objects kept across scenes.
    static std::vector<Object*> Roots();

    // Searches among active objects. They walk the whole tree: keep the result.
    static Object* FindByName(std::string_view name);
    static std::vector<Object*> FindAllByTag(std::string_view tag);
    template <class T>
    static std::vector<T*> FindAll(bool include_inactive = false) {
        std::vector<T*> all;
        for (const Object* root : Roots()) {
            if (include_inactive || root->IsActive()) root->Collect(all, true, include_inactive);
        }
        return all;
    }
    template <class T>
    static T* Find(bool include_inactive = false) {
        const auto all = FindAll<T>(include_inactive);
        return all.empty() ? nullptr : all.front();
    }

    // For the scene loader. A dormant object runs no hooks until it is woken.
    static std::vector<Scene*> LoadedScenes();
    static Scene& AddScene(std::string name);
    static void SetActiveScene(Scene& scene);
    static void DestroyScene(Scene& scene);  // at once: only between callbacks
    static Object& CreateDormant(std::string name, Object* parent, Scene& scene);
    static void FinishLoading(std::span<Object* const> dormant);
    static void Wake(std::span<Object* const> dormant);

    // For the frame loop.
    static void RunEarlyUpdates();
    static void RunFirstFrames();
    static void RunPhysicsStep();
    static void RunUpdates();
    static void RunLateUpdates();
    static void DestroyPending();
    static void DestroyEverything();

private:
    friend class Component;
    friend class Object;

    static Scene& KeptScene();
    static void Adopt(Component& component);
    static void Refresh(std::vector<Component*> components);
    static void Doom(Object& object, float delay);
    static void Doom(Component& component);
    static void Schedule();
    static void RunHook(void (Component::*hook)());
    static void Retire(const std::vector<Component*>& components);
    static void DestroyNow(const std::vector<Object*>& objects);
    static void DestroyNow(Component& component);
    static bool RunsBefore(const Component* a, const Component* b);
};

}  // namespace engine
