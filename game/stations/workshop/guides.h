#pragma once

#include "game/stations/workshop/broken_motor_manager.h"
#include "game/tutorial/finger_swipe.h"

namespace game::Workshop {

// While its object is shown, aims a hint at the move that helps next on its screen.
class Guide : public Component {
public:
    struct Move {
        Handle<Object> item;    // to drag; none: the target is to be tapped
        Handle<Object> target;  // none: there is nothing to do just now

        bool operator==(const Move&) const = default;
    };

    virtual Move NextMove() const = 0;

    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;
    void OnDisable() override { Show({}); }

    void Show(const Move& move);

    Handle<FingerSwipe> swipe_;
    Handle<Object> tap_;
    Move shown_;
};

// A wrong cogwheel comes off first; then the empty axes are filled in order.
class CogwheelGuide final : public Guide {
public:
    Move NextMove() const override;
    void Describe(Schema& schema) override;

private:
    Handle<CogwheelManager> puzzle_;
};

// The fix button, the broken part to the bin, its replacement to the gap, each bottle to its filler.
class EngineBayGuide final : public Guide {
public:
    Move NextMove() const override;
    void Describe(Schema& schema) override;

private:
    Move ExchangeMove(const DetailController& part) const;

    Handle<BrokenMotorManager> bay_;
};

}  // namespace game::Workshop
