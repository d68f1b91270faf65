#pragma once

#include "game/stations/workshop/cogwheel_manager.h"
#include "game/tutorial/finger_swipe.h"

namespace game::Workshop {

// Aims the cogwheel screen's hint, while its object is shown, at a move that helps in the present level.
class CogwheelGuide final : public Component {
public:
    struct Move {
        Handle<Object> cogwheel;  // to drag from the tray; none: a wrong one has to be tapped off
        Handle<Object> axis;      // none: there is nothing left to do

        bool operator==(const Move&) const = default;
    };

    Move NextMove() const;

    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;
    void OnDisable() override { Show({}); }

    void Show(const Move& move);

    Handle<CogwheelManager> puzzle_;
    Handle<FingerSwipe> swipe_;
    Handle<Object> tap_;
    Move shown_;
};

}  // namespace game::Workshop
