#include "engine/physics/triggers.h"

#include "engine/core/notify.h"
#include "engine/core/roster.h"
#include "engine/physics/collider.h"

namespace engine::Triggers {
namespace {

using Colliders = std::vector<Handle<Collider>>;
using Notice = void (TriggerListener::*)(Collider&);

struct Sensor {
    Handle<Collider> collider;
    Colliders touching;
};

struct Contact {
    Handle<Collider> own, other;
    Notice notice;
};

std::vector<Collider*> newcomers;
std::vector<Sensor> sensors;

bool Has(const Colliders& colliders, const Handle<Collider>& collider) {
    return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

void AdmitNewcomers() {
    for (Collider* collider : newcomers) {
        if (collider->Owner().Get<TriggerListener>()) sensors.push_back({collider});
    }
    newcomers.clear();
}

std::vector<Contact> FindContacts() {
    const auto& all = Roster<Collider>::All();
    std::vector<Rect> bounds;
    bounds.reserve(all.size());
    for (const Collider* collider : all) bounds.push_back(collider->Bounds());

    std::vector<Contact> contacts;
    for (Sensor& sensor : sensors) {
        const Collider& own = *sensor.collider;
        const Rect own_bounds = own.Bounds();
        Colliders touching;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool near = own_bounds.Overlaps(bounds[i]) && &all[i]->Owner() != &own.Owner();
            if (near && own.Overlaps(*all[i])) touching.emplace_back(all[i]);
        }
        for (const auto& other : sensor.touching) {
            if (Has(touching, other)) continue;
            contacts.push_back({sensor.collider, other, &TriggerListener::OnTriggerExit});
        }
        for (const auto& other : touching) {
            const bool known = Has(sensor.touching, other);
            contacts.push_back({sensor.collider, other,
                                known ? &TriggerListener::OnTriggerStay : &TriggerListener::OnTriggerEnter});
        }
        sensor.touching = std::move(touching);
    }
    return contacts;
}

}  // namespace

void Add(Collider& collider) {
    newcomers.push_back(&collider);
}

void Remove(Collider& collider) {
    std::erase(newcomers, &collider);
    std::erase_if(sensors, [&](const Sensor& sensor) { return sensor.collider == &collider; });
}

// All contacts are found before any is told, so both sides hear even if the first hides itself.
void Report() {
    AdmitNewcomers();
    if (sensors.empty()) return;
    for (const Contact& contact : FindContacts()) {
        if (!contact.own || !contact.other || !contact.own->IsRunning()) continue;
        Notify(contact.own->Owner(), contact.notice, *contact.other);
    }
}

}  // namespace engine::Triggers
