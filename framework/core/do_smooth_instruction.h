#pragma once

#include "framework/framework.h"

namespace Jov {

// Moves a value at constant speed. Set it up, then start or await Run().
class DoSmoothInstruction {
public:
    DoSmoothInstruction(float current, float target, float duration, Callback<float> onChange);
    DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Callback<Vec3> onChange);

    DoSmoothInstruction& OnComplete(Action complete);
    DoSmoothInstruction& SetUnscaleTime(bool unscale = true);
    // The number of runs; negative is endless.
    DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo = false);
    // Runs from the target to the current value.
    DoSmoothInstruction& From();

    // One frame's step; false when the last run has ended.
    bool MoveNext();
    // Steps a copy of this once a frame, the first time at once.
    Routine Run() const { return Play(*this); }

private:
    static Routine Play(DoSmoothInstruction instruction);
    void BeginNextRun();

    // A single number is the x of these.
    Vec3 startValue, current, target;
    float multiplier = 0;
    bool unscaledTime = false;
    int loopCount = 0;  // after the current run
    bool likeYoyo = false;
    std::vector<Action> complete;
    Callback<float> changeFloat;
    Callback<Vec3> changeVector;
};

}  // namespace Jov
