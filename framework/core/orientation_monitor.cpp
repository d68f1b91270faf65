/*
 * Polls the screen's orientation and raises one shared event when it flips; subscribing switches
 * the polling object on, and it is switched off again when a departure leaves no listeners.
 */
#include "framework/core/orientation_monitor.h"

#include "engine/platform/device.h"
#include "framework/core/safe_event.h"

namespace Jov {
namespace {

SafeEvent<> changed;

}  // namespace

void OrientationMonitor::Subscribe(Action listener) {
    if (!Device::Facts().may_turn_to_landscape || !Device::Facts().may_turn_to_portrait) return;
    CheckAgent().SetEnabled(true);
    changed += std::move(listener);
}

void OrientationMonitor::Unsubscribe(const Action& listener) {
    changed -= listener;
    if (agent && !changed) agent->SetEnabled(false);
}

bool OrientationMonitor::IsLandscape() {
    return CheckAgent().landscape;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    return Device::IsLandscape();
}

void OrientationMonitor::OnUpdate() {
    if (!changed || landscape == CheckLandscapeOrientation()) return;
    // Flipped before the raise, so a listener that asks IsLandscape already gets the new value.
    landscape = !landscape;
    Log::Error("Changed");
    changed.Invoke();
}

}  // namespace Jov
