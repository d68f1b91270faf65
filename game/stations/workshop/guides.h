#pragma once

#include "game/stations/shared/guide.h"
#include "game/stations/workshop/broken_motor_manager.h"

namespace game::Workshop {

// A wrong cogwheel comes off first; then the empty axes are filled in order.
class CogwheelGuide final : public StandingGuide {
public:
    std::optional<Move> NextMove() const override;
    void Describe(Schema& schema) override;

private:
    Handle<CogwheelManager> puzzle_;
};

// The fix button, the broken part to the bin, its replacement to the gap, each bottle to its filler.
class EngineBayGuide final : public StandingGuide {
public:
    std::optional<Move> NextMove() const override;
    void Describe(Schema& schema) override;

private:
    std::optional<Move> ExchangeMove(const DetailController& part) const;

    Handle<BrokenMotorManager> bay_;
};

}  // namespace game::Workshop
