#pragma once

namespace engine {

class Value;

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 up to t = 0 and exactly 1 from t = 1; in between some eases overshoot.
float Eased(Ease ease, float t);

// Files write "linear", "step", "out-quad", "in-out-sine" and so on.
void Decode(const Value& value, Ease& out);

}  // namespace engine
