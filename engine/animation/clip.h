#pragma once

#include <memory>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

// A keyed clip of docs/animation.md, bound to the objects below one animator.
class Clip {
public:
    NESTED_ENUM(Repeat, once, loop, yoyo);

    // One keyed property of one object.
    class Channel {
    public:
        virtual ~Channel() = default;
        virtual float Length() const = 0;
        virtual void Remember() = 0;
        virtual void Show(float time) = 0;
        virtual void Restore() = 0;
    };

    // `description` is the clip itself or the name of a file in "clips/". Throws ContentError.
    Clip(const Value& description, Object& root);

    // Takes the values that the keys are relative to and that Restore puts back.
    void Remember();
    // `time` counts over all rounds.
    void Show(double time);
    void Restore();
    bool IsOverAt(double time) const { return repeat_ == Repeat::once && time + Time::kTolerance >= length_; }
    std::vector<Action> CallsBetween(double from, double to) const;

private:
    void ReadCall(const Value& call, Object& root);
    float Period() const;

    std::vector<std::unique_ptr<Channel>> channels_;
    Curve<Action> calls_;
    Repeat repeat_ = Repeat::once;
    float length_ = 0;
};

}  // namespace engine
