#include "game/tutorial/idle_hint.h"

#include "engine/input/input.h"
#include "game/tutorial/stillness.h"

namespace game {

void IdleHint::Describe(Schema& schema) {
    schema.Optional("wait", wait_, kLasting);
    schema.Optional("once", once_);
    schema.Optional("target", target_);
    schema.Optional("show", show_);
    schema.Optional("hide", hide_);
}

void IdleHint::OnUpdate() {
    if (Input::PointerHeld()) {
        StartOver();
        if (once_) SetEnabled(false);
        return;
    }
    idle_seconds_ += Time::Delta();
    // A hand on a key that ignores touches would teach nothing, and one that travels with a sliding
    // panel would show a drag.
    if (Moved() || (target_ && target_->turn_off)) {
        if (std::exchange(shown_, false)) hide_();
        return;
    }
    if (idle_seconds_ >= wait_ && !std::exchange(shown_, true)) show_();
}

bool IdleHint::Moved() {
    const Vec2 place = Stillness::ScreenPlace(Owner());
    const bool moved = place_ && Stillness::Moved(*place_, place);
    place_ = place;
    return moved;
}

void IdleHint::StartOver() {
    idle_seconds_ = 0;
    if (std::exchange(shown_, false)) hide_();
}

}  // namespace game
