#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/world.h"
#include "engine/ui/touch_probe.h"
#include "tools/playtest/hand.h"

namespace playtest {

// Plays one scene as a child would: it may look at anything, but acts through the hand alone.
// One player lasts for the whole run, over every visit to its scene.
class Player {
public:
    virtual ~Player() = default;

    // Looks at the scene and does the one thing that it calls for, or nothing. After a short pause
    // it is called again. It can be cut off at any wait, by a scene change or by mashing, so it must
    // cope with whatever state it finds. No finger is down at its start.
    virtual Routine Act(Hand& hand) = 0;
};

using Players = std::map<std::string, std::unique_ptr<Player>>;

// One for each scene, by scene name; see players/.
Players MakePlayers();

// What players see.
Vec2 OnScreen(Vec2 world);  // through the topmost camera
Vec2 OnScreen(const Object& object);
using TouchProbe::TouchPoint;

// Each does nothing while the object cannot be touched.
Routine TapOn(Hand& hand, const Object& object);
Routine DragOnto(Hand& hand, const Object& object, Vec2 screen_target);

}  // namespace playtest
