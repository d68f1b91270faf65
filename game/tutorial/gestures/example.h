#pragma once

#include "game/tutorial/gestures/finger_tutorial.h"

namespace game {

// Plays the catalogue of gestures. A press moves on; a second finger or the right mouse button hides
// the hand or shows it again.
class EXAMPLE final : public Component {
public:
    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    Jov_Tutorials::FingerTutorial& BuildCatalogue() const;
    void Check();

    std::vector<Handle<Object>> array;
    std::vector<Handle<Object>> array2;
    Handle<Jov_Tutorials::FingerTutorial> finger;
    std::int64_t checked_frame_ = -1;
    int fingers_down_ = 0;
};

}  // namespace game
