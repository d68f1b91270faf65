#pragma once

#include "game/tutorial/finger_swipe.h"

namespace game {

// While it is active, shows the way of the first bolt that still waits on the panel.
class BoltHint final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnEnable() override { shown_ = nullptr; }
    void OnUpdate() override;

    Handle<FingerSwipe> finger_;
    std::vector<Handle<Object>> bolts_, sockets_, holes_;  // all in the same order
    Handle<Object> shown_;
    Tween wait_;
};

}  // namespace game
