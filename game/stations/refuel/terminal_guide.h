#pragma once

#include "engine/animation/skeleton.h"
#include "game/stations/refuel/terminal.h"

namespace game {

// Leads a child who cannot read through the keypad, by keeping a hint on the key to press next.
class TerminalGuide final : public Component {
public:
    // The price's next digit, then the start key; the clear key after a slip. None while the keypad is off.
    const Object* NextKey() const;

    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;
    void Cheer() { cashier_->SetAnimation(0, "Cheer", true); }

    Handle<Terminal> terminal_;
    std::array<Handle<Object>, 10> digit_keys_;  // from 0
    Handle<Object> clear_key_, start_key_;
    Handle<Object> hint_;
    Handle<Skeleton> cashier_;
};

}  // namespace game
