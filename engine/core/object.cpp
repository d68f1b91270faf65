/*
 * Keeps the object tree and derives placement, activity and scene from it. Each object sits in one
 * owning list, the parent's children or the scene's roots, and Siblings picks that list from
 * parent_ and scene_. Placement is stored in local terms only; world values are worked out by
 * walking up the parents on every call, so moving a parent needs no update below it. Changes of
 * activity or parent end in World::Refresh with the components concerned.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = World::CreateDormant(std::move(name), parent, World::ActiveScene());
    object.dormant_ = false;
    return object;
}

void Object::Destroy(float delay) {
    World::Doom(*this, delay);
}

void Object::KeepAcrossScenes() {
    MoveUnder(nullptr, World::KeptScene(), Keep::WorldPlacement);
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Children that are switched off themselves are left out: they are inactive both before and
    // after the change.
    World::Refresh(GetAllInChildren<Component>());
}

bool Object::IsActive() const {
    return active_ && !dormant_ && (!parent_ || parent_->IsActive());
}

Scene& Object::OwningScene() const {
    return parent_ ? parent_->OwningScene() : *scene_;
}

void Object::SetParent(Object* parent, Keep keep) {
    // The present scene is passed on so that an object that loses its parent becomes a root of the
    // same scene.
    if (parent != parent_) MoveUnder(parent, OwningScene(), keep);
}

void Object::MoveUnder(Object* parent, Scene& scene, Keep keep) {
    // Checked before anything changes, so a throw leaves the tree as it was. A cycle would make
    // the walks up the parents endless.
    if (parent && parent->IsWithin(*this)) throw ArgumentException(Path() + " cannot be its own parent");
    // World values depend on parent_, so they must be read before it is replaced.
    const Vec3 position = Position();
    const float angle = Angle();
    const Vec2 scale = Scale();

    // Detach finds the old list through parent_ and scene_, and the push finds the new one through
    // them, so the fields must change exactly between the two.
    auto self = Detach();
    parent_ = parent;
    scene_ = parent ? nullptr : &scene;
    Siblings().push_back(std::move(self));

    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetAngle(angle);
        const Vec2 inherited = parent ? parent->Scale() : Vec2(1);
        // World scale 6 under a parent of scale 2 becomes local scale 3. If either inherited axis
        // is zero the division has no result, and the local scale stays.
        if (inherited.x != 0 && inherited.y != 0) scale_ = scale / inherited;
    }
    for (Component* component : Components()) Guarded([&] { component->OnReparented(); });
    World::Refresh(GetAllInChildren<Component>());
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    return Pointers(children_);
}

Object* Object::Find(std::string_view path) const {
    return FindIn(children_, path);
}

std::vector<Object*> Object::Pointers(const List& list) {
    std::vector<Object*> pointers;
    pointers.reserve(list.size());
    for (const auto& object : list) pointers.push_back(object.get());
    return pointers;
}

Object* Object::FindIn(const List& list, std::string_view path) {
    const auto slash = path.find('/');
    for (const auto& object : list) {
        if (object->name_ != path.substr(0, slash)) continue;
        // Only the first sibling of a matching name is searched: with two objects "Door", a
        // "Handle" under the second is not found by "Door/Handle".
        return slash == std::string_view::npos ? object.get() : object->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Object::List& Object::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

int Object::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto self = Detach();
    List& siblings = Siblings();
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    auto self = std::move(*place);
    // Moving the pointer out first keeps the object alive; erasing then removes just the empty
    // slot.
    Siblings().erase(place);
    return self;
}

void Object::SetLocalAngle(float degrees) {
    angle_ = NormalizedAngle(degrees);
    turn_ = Rotated({1, 0}, angle_);
}

Vec3 Object::Position() const {
    Vec3 position = position_;
    for (const Object* above = parent_; above; above = above->parent_) {
        // The transform handles x and y, while depths are summed: local z 1 under a parent at z 5
        // gives 6.
        position = Vec3(above->LocalToParent().Point(position), position.z + above->position_.z);
    }
    return position;
}

void Object::SetPosition(Vec3 position) {
    SetPosition(Vec2(position));
    position_.z = position.z - (parent_ ? parent_->Position().z : 0);
}

void Object::SetPosition(Vec2 position) {
    const auto to_local = parent_ ? parent_->LocalToWorld().Inverse() : Affine{};
    if (to_local) SetLocalPosition(to_local->Point(position));
}

float Object::Angle() const {
    return parent_ ? NormalizedAngle(parent_->Angle() + angle_) : angle_;
}

void Object::SetAngle(float degrees) {
    SetLocalAngle(degrees - (parent_ ? parent_->Angle() : 0));
}

Vec2 Object::Scale() const {
    return parent_ ? parent_->Scale() * scale_ : scale_;
}

Affine Object::LocalToParent() const {
    return {turn_ * scale_.x, Vec2(-turn_.y, turn_.x) * scale_.y, position_};
}

Affine Object::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // The owner is set before World::Adopt, so that code run from there can already reach the
    // object.
    attached.owner_ = this;
    World::Adopt(attached);
    return attached;
}

std::vector<Component*> Object::Components() const {
    return GetAll<Component>();
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + Log::ShortTypeName(type));
}

}  // namespace engine
