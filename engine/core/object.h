#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Component;
class Scene;

// A named place in the scene tree that carries components. It is owned by its parent, a root by its
// scene; keep a Handle to one, never a pointer.
class Object final : public Tracked {
public:
    enum class Keep { WorldPlacement, LocalPlacement };

    // A new active object; without a parent, a root of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    // Takes effect at the end of the frame, or of the frame in which `delay` (game time) is over.
    void Destroy(float delay = 0);
    // Makes it a root that outlives every scene.
    void KeepAcrossScenes();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    std::string Path() const;

    // Runs the creation, enable or disable hooks below it before it returns.
    void SetActive(bool active);
    bool IsActiveSelf() const { return active_; }
    bool IsActive() const;  // itself and all its parents

    // The tree.
    Scene& OwningScene() const;
    Object* Parent() const { return parent_; }
    void SetParent(Object* parent, Keep keep = Keep::WorldPlacement);
    bool IsWithin(const Object& ancestor) const;  // true for the object itself
    std::vector<Object*> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    Object* Find(std::string_view path) const;  // "Door/Handle", active or not
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped

    // Placement. y points up, z away from the camera; angles are degrees counter-clockwise and read
    // back in [0, 360). A setter that takes a Vec2 keeps z. Depths add up and are never scaled.
    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position) { position_ = position; }
    void SetLocalPosition(Vec2 position) { position_ = Vec3(position, position_.z); }
    float LocalAngle() const { return angle_; }
    void SetLocalAngle(float degrees);
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }
    void SetLocalScale(float scale) { scale_ = Vec2(scale); }

    Vec3 Position() const;
    // Under a parent scaled to zero only the depth changes.
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    float Angle() const;  // the sum of the local angles
    void SetAngle(float degrees);
    Vec2 Scale() const;  // the product of the local scales
    void Move(Vec2 world_offset) { SetPosition(Vec2(Position()) + world_offset); }
    void Rotate(float degrees) { SetLocalAngle(angle_ + degrees); }
    Affine LocalToWorld() const;

    // Components. T may also be an interface that components implement.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // Runs the component's creation and enable hooks if the object is active.
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> Components() const;

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // Like Get, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        Collect(all, false, true);
        return all;
    }
    // On this object or the nearest parent that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    // On this object and below it, depth first, passing over switched-off children unless asked.
    template <class T>
    std::vector<T*> GetAllInChildren(bool include_inactive = false) const {
        std::vector<T*> all;
        Collect(all, true, include_inactive);
        return all;
    }
    template <class T>
    T* GetInChildren(bool include_inactive = false) const {
        const auto all = GetAllInChildren<T>(include_inactive);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Scene;
    friend class World;
    using List = std::vector<std::unique_ptr<Object>>;

    explicit Object(std::string name);
    static std::vector<Object*> Pointers(const List& list);
    static Object* FindIn(const List& list, std::string_view path);
    Affine LocalToParent() const;
    List& Siblings() const;
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object* parent, Scene& scene, Keep keep);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void Collect(std::vector<T*>& all, bool deep, bool include_inactive) const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        if (!deep) return;
        for (const auto& child : children_) {
            if (include_inactive || child->active_) child->Collect(all, true, include_inactive);
        }
    }

    std::string name_;
    std::string tag_;
    Scene* scene_ = nullptr;  // roots only
    Object* parent_ = nullptr;
    List children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{0};
    Vec2 scale_{1};
    float angle_ = 0;
    Vec2 turn_{1, 0};  // cosine and sine of angle_
    bool active_ = true;
    bool dormant_ = false;  // being built or torn down: inactive whatever active_ says
};

}  // namespace engine
