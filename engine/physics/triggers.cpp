/*
 * Turns overlaps between running colliders into enter, stay and exit notices. Colliders come and
 * go through Add and Remove; Report then notes who moved, compares each listening member with all
 * the others, and sends the notices last. What a listener touched is remembered from step to step,
 * and the difference between the old and new lists decides the notice. Two listeners that touch
 * are each told separately.
 */
#include "engine/physics/triggers.h"

#include "engine/core/notify.h"
#include "engine/physics/collider.h"

namespace engine::Triggers {
namespace {

using Notice = void (TriggerListener::*)(Collider&);

// A running collider as the latest step saw it.
struct Member {
    Collider* collider;
    // Set until the first Report that sees this member. Disabling drops the member, so a collider
    // switched on again starts with nothing touched and hears of an enter once more.
    bool is_new = true;
    bool listens = false;
    Affine transform;
    Rect bounds;
    bool moved = true;
    std::vector<Handle<Collider>> touching;  // kept only if it listens

    bool WasTouching(const Collider* other) const {
        return std::find(touching.begin(), touching.end(), other) != touching.end();
    }
};

struct Contact {
    Collider* own;
    Collider* other;
    Notice notice;
};

std::vector<Member> members;

void NoteMovement(Member& member) {
    const Affine transform = member.collider->Owner().LocalToWorld();
    const Rect bounds = member.collider->Bounds();
    // A new member counts as moved, since it has no earlier state to compare with. The origin
    // isn't compared: a plain shift already shows in the bounds. The axes are, because a turn can
    // change the shape and leave its bounds alike.
    member.moved = std::exchange(member.is_new, false) || bounds != member.bounds ||
                   transform.x_axis != member.transform.x_axis || transform.y_axis != member.transform.y_axis;
    member.transform = transform;
    member.bounds = bounds;
}

// Shapes are compared only if one of them has moved: most pairs of a scene lie still.
bool Touch(const Member& own, const Member& other) {
    if (!own.bounds.Overlaps(other.bounds)) return false;
    if (&own.collider->Owner() == &other.collider->Owner()) return false;
    // With both at rest the last step's answer still holds. It is read from `own`, which must
    // therefore be a listener, as only those keep the list.
    if (!own.moved && !other.moved) return own.WasTouching(other.collider);
    return own.collider->Overlaps(*other.collider);
}

void FindContacts(Member& own, std::vector<Contact>& contacts) {
    std::vector<Collider*> touching;
    for (const Member& other : members) {
        if (Touch(own, other)) touching.push_back(other.collider);
    }
    for (const auto& other : own.touching) {
        // The handle of a destroyed collider is empty, so it is passed over. One that was merely
        // disabled is gone from `members` but still has a handle, and gets its exit here.
        if (!other || std::ranges::count(touching, other.Get()) > 0) continue;
        contacts.push_back({own.collider, other.Get(), &TriggerListener::OnTriggerExit});
    }
    for (Collider* other : touching) {
        const Notice notice =
            own.WasTouching(other) ? &TriggerListener::OnTriggerStay : &TriggerListener::OnTriggerEnter;
        contacts.push_back({own.collider, other, notice});
    }
    // Replaced only now, because the choice between enter and stay above needs the old list.
    own.touching.assign(touching.begin(), touching.end());
}

}  // namespace

void Add(Collider& collider) {
    members.push_back({&collider});
}

void Remove(Collider& collider) {
    std::erase_if(members, [&](const Member& member) { return member.collider == &collider; });
}

// All contacts are found before any is told, so both sides hear even if the first hides itself.
void Report() {
    for (Member& member : members) {
        // Looked up once for each time a collider is enabled, so a listener added later goes
        // unnoticed until then.
        if (member.is_new) member.listens = member.collider->Owner().Get<TriggerListener>() != nullptr;
    }
    // Without a listener no pair needs comparing, and the whole step costs one pass over the
    // members.
    if (std::ranges::none_of(members, &Member::listens)) {
        for (Member& member : members) member.is_new = false;
        return;
    }
    for (Member& member : members) NoteMovement(member);

    std::vector<Contact> contacts;
    for (Member& member : members) {
        if (member.listens) FindContacts(member, contacts);
    }
    for (const auto& [own, other, notice] : contacts) {
        // An earlier notice may have switched this collider off. Listeners may also enable or
        // disable others here, since the loop walks its own list and not `members`.
        if (own->IsRunning()) Notify(own->Owner(), notice, *other);
    }
}

}  // namespace engine::Triggers
