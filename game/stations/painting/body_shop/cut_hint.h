#pragma once

#include "game/stations/painting/body_shop/cut_line.h"

namespace game {

// Leads its object, a hand, along what is left of a cut line, over and over while it is active.
class CutHint final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnEnable() override { StartRoutine(Trace()); }

    Routine Trace();

    Handle<Test::Test> line;
};

}  // namespace game
