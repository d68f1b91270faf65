#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/named_enum.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class TweenRun;
class UiRect;

// How a cycle follows the last: from the start again, or backwards.
NAMED_ENUM(LoopType, Restart, Yoyo);
NAMED_ENUM(PathType, Linear, CatmullRom);

// Changes something over time. It plays from the moment it is made:
//
//     Tween::MoveX(car, 3, 1.5f).SpeedBased().Delay(1).OnComplete({this, &Car::Park});
//     hint_ = Tween::After(2, {this, &Pump::ShowHint}).Unscaled();
//     Tween::Sequence().Then(Tween::Move(can, spot, 1)).With(Tween::Scale(can, 2, 1)).Call({this,
//     &Can::Pour});
//
// The value is a handle: once the tween is over, or if there never was one, every call does nothing.
// A tween reads its start value at its first update (after its delay) and never completes inside the
// call that makes it. It goes on while its target is hidden and ends silently when the target is
// destroyed; one without a target ends with the owner of any of its callbacks. Tweens of one
// property do not cancel each other: the newest wins.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // Placement, in the world unless called local. A Vec2 leaves the depth alone.
    static Tween Move(Object& object, Vec3 to, float seconds);
    static Tween Move(Object& object, Vec2 to, float seconds);
    static Tween MoveX(Object& object, float to, float seconds);
    static Tween MoveY(Object& object, float to, float seconds);
    static Tween MoveLocal(Object& object, Vec3 to, float seconds);
    static Tween MoveLocal(Object& object, Vec2 to, float seconds);
    static Tween MoveLocalX(Object& object, float to, float seconds);
    static Tween MoveLocalY(Object& object, float to, float seconds);
    // From where the object stands through all the points, at an even pace apart from the ease.
    static Tween Path(Object& object, std::vector<Vec3> points, float seconds,
                      PathType type = PathType::Linear);
    static Tween LocalPath(Object& object, std::vector<Vec3> points, float seconds,
                           PathType type = PathType::Linear);
    // The shorter way round.
    static Tween Rotate(Object& object, float degrees, float seconds);
    static Tween RotateLocal(Object& object, float degrees, float seconds);
    // From the present angle, read in [0, 360), to exactly this one: -720 turns twice and more.
    static Tween Spin(Object& object, float degrees, float seconds);
    static Tween Scale(Object& object, Vec2 to, float seconds);
    static Tween Scale(Object& object, float to, float seconds);
    // Jolts that die down: `vibrato` of them a second, each up to `randomness` degrees off the
    // opposite of the last.
    static Tween ShakeScale(Object& object, float seconds, float strength, int vibrato, float randomness);

    // The `color`, or only its alpha, of a sprite, skeleton, image or text.
    template <class Colored>
    static Tween Tint(Colored& target, Color to, float seconds) {
        return Field(target, target.color, to, seconds);
    }
    template <class Colored>
    static Tween Fade(Colored& target, float alpha, float seconds) {
        return Field(target, target.color.a, alpha, seconds);
    }
    static Tween MoveAnchored(UiRect& rect, Vec2 to, float seconds);
    static Tween Resize(UiRect& rect, Vec2 size_delta, float seconds);
    static Tween Zoom(Camera& camera, float size, float seconds);

    // Hands every step of a number to `show`.
    static Tween Number(float from, float to, float seconds, Callback<float> show);
    // Any float, Vec2, Vec3 or Color of `target`; the functions are called only while it lives.
    template <class T>
    static Tween Property(const Tracked& target, std::type_identity_t<std::function<T()>> get,
                          std::type_identity_t<std::function<void(T)>> set, T to, float seconds);
    // The same for a field of `target`.
    template <class T>
    static Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
        return Property(
            target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }

    // A delayed call.
    static Tween After(float seconds, Action action);
    // Changes nothing; it is there for its callbacks.
    static Tween Timer(float seconds);

    // Plays other tweens, just made, in turn. They follow the sequence's clock and cannot be paused
    // or found by their target; a speed-based one is measured when the sequence starts. The sequence
    // ends silently if one of them loses its target.
    static Tween Sequence();
    Tween Then(Tween next) const;
    Tween With(Tween beside) const;  // starts together with the latest one
    Tween Wait(float seconds) const;
    Tween Call(Action action) const;

    // Settings, for before the first update.
    Tween Eased(Ease ease) const;  // out-quad unless set; a sequence is linear
    Tween Linear() const { return Eased(Ease::Linear); }
    Tween Delay(float seconds) const;  // once, not before every cycle
    Tween Loops(int cycles, LoopType type = LoopType::Restart) const;
    Tween YoyoForever() const { return Loops(kForever, LoopType::Yoyo); }
    Tween SpeedBased(bool on = true) const;  // `seconds` is read as units a second
    Tween Unscaled(bool on = true) const;

    // Each adds a listener.
    Tween OnStart(Action action) const;  // once, after the delay
    Tween OnUpdate(Action action) const;
    Tween OnWaypoint(Action action) const;
    Tween OnCycleEnd(Action action) const;  // the last cycle too
    Tween OnComplete(Action action) const;
    Tween OnPause(Action action) const;

    bool IsAlive() const;    // neither completed nor killed
    bool IsPlaying() const;  // alive and not paused; waiting out the delay counts
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const Tween& other) const { return run_.lock() == other.run_.lock(); }

    void Pause() const;
    void Play() const;
    // Stops where it is and tells nobody.
    void Kill() const;
    // Jumps to the end and reports the completion, but none of the callbacks inside a sequence.
    // An endless tween ignores it.
    void Complete() const;

    // `target` is what was passed when the tweens were made: the object, or the component.
    static void KillAllOf(const Tracked& target);
    static void CompleteAllOf(const Tracked& target);
    static void KillAll();
    // Returns every paused tween, also those that were paused before.
    static std::vector<Tween> PauseAll();

    static void AdvanceAll();  // for the frame loop

private:
    explicit Tween(const std::shared_ptr<TweenRun>& run) : run_(run) {}

    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenRun> run_;
};

}  // namespace engine
