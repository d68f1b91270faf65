#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/framework.h"

namespace Jov {

// Clicks and vibrates briefly when its object is clicked, also while the game is paused.
class ButtonClickSound final : public Component, public PointerListener {
public:
    static void Play();

    void OnPointerClick(const PointerEvent&) override { Play(); }
};

}  // namespace Jov
