// The tweens that change something, each a Motion and the function that starts it.
#include <algorithm>

#include "engine/animation/tween_run.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// Size of the change in the property's own units, which Begin returns. A speed-based tween reads
// its seconds as units a second, so a gap of 6 at a speed of 3 takes 2 seconds.
template <class T>
float Gap(T from, T to) {
    return glm::distance(from, to);
}

// Alpha weighs as much as the other channels: from (0, 0, 0, 1) to (1, 1, 1, 0) the gap is 2.
float Gap(Color from, Color to) {
    return glm::length(glm::vec4(to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a));
}

template <class T>
class PropertyMotion final : public Motion {
public:
    PropertyMotion(std::function<T()> get, std::function<void(T)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // The start value is read here and not in the constructor, so changes made between creating
    // the tween and its first update count.
    float Begin() override {
        from_ = get_();
        return Gap(from_, to_);
    }
    // The game compares end values exactly.
    void Show(float progress) override { set_(progress == 1 ? to_ : Lerp(from_, to_, progress)); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_{};
    T to_;
};

// Reuses PropertyMotion with a fixed start value. The setter captures this, so the object must
// stay at its address; it is made on the heap and held by pointer.
class NumberMotion final : public Motion {
public:
    NumberMotion(float from, float to, Callback<float> show)
        : show_(std::move(show)),
          number_([from] { return from; }, [this](float value) { show_(value); }, to) {}

    float Begin() override { return number_.Begin(); }
    void Show(float progress) override { number_.Show(progress); }
    // A number tween is started without a target, so the owner of the callback decides how long it
    // lives.
    bool IsOrphaned() const override { return show_.IsOrphaned(); }

private:
    Callback<float> show_;
    PropertyMotion<float> number_;
};

// Curve from `from` to `to`, with the outer points shaping the direction at each end; t = 0 gives
// `from` and t = 1 gives `to`. For evenly spaced coordinates 0, 1, 2, 3 both square and cube
// vanish, and t = 0.5 gives 1.5.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

// Follows the path as a chain of short straight pieces, which makes the pace even.
class PathMotion final : public Motion {
public:
    PathMotion(Object& object, bool local, std::vector<Vec3> points, PathType type)
        : object_(object),
          local_(local),
          points_(std::move(points)),
          pieces_(type == PathType::Linear ? 1 : kCurvePieces) {}

    // Rebuilds the knots from where the object stands now and returns the length of the path. Show
    // and WaypointsPassed rely on the result: the first knot is at distance 0, and each leg adds
    // pieces_ more.
    float Begin() override {
        std::vector<Vec3> stops{local_ ? object_.LocalPosition() : object_.Position()};
        for (const Vec3& point : points_) {
            // A point on top of the previous stop, or of the object itself at the start, is
            // dropped. It makes no leg and so isn't counted as a waypoint.
            if (glm::distance(point, stops.back()) > kSamePoint) stops.push_back(point);
        }
        knots_ = {{stops.front(), 0}};
        for (std::size_t i = 1; i < stops.size(); ++i) AddLeg(stops, i);
        return knots_.back().distance;
    }

    void Show(float progress) override {
        const float distance = std::clamp(progress, 0.0f, 1.0f) * knots_.back().distance;
        // Finds the first knot beyond the distance. The one before it always exists, as the first
        // knot is at 0 and the distance is never negative. With knots at 0, 3 and 7, progress 0.5
        // gives 3.5, an eighth of the way from the second knot to the third.
        const auto next = std::ranges::upper_bound(knots_, distance, {}, &Knot::distance);
        const auto last = std::prev(next);
        Vec3 place = last->place;
        // At the end of the path no knot lies beyond, and the last one is the exact place.
        // Otherwise next is strictly farther than last, so the division is never by zero.
        if (next != knots_.end()) {
            place = Lerp(place, next->place, (distance - last->distance) / (next->distance - last->distance));
        }
        // Knots back to legs: on a curve with 10 pieces a leg, knot 25 means 2 waypoints passed.
        // The count falls again when progress runs backwards.
        passed_ = static_cast<int>(last - knots_.begin()) / pieces_;
        local_ ? object_.SetLocalPosition(place) : object_.SetPosition(place);
    }

    void Rewind() override { passed_ = 0; }
    int WaypointsPassed() const override { return passed_; }

private:
    static constexpr int kCurvePieces = 10;
    static constexpr float kSamePoint = 1e-4f;

    struct Knot {
        Vec3 place;
        float distance;
    };

    void AddLeg(const std::vector<Vec3>& stops, std::size_t end) {
        const Vec3 from = stops[end - 1];
        const Vec3 to = stops[end];
        // The first and last legs lack an outer neighbour, so one is mirrored: from 0 to 4, the
        // point before is -4 and the point after is 8. A curve with a single leg thus comes out
        // straight.
        const Vec3 before = end >= 2 ? stops[end - 2] : 2.0f * from - to;
        const Vec3 after = end + 1 < stops.size() ? stops[end + 1] : 2.0f * to - from;
        for (int piece = 1; piece <= pieces_; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces_);
            // The last piece ends on the stop itself, free of rounding. A linear path has one
            // piece a leg and so never evaluates the curve.
            const Vec3 place = piece == pieces_ ? to : CatmullRom(before, from, to, after, t);
            knots_.push_back({place, knots_.back().distance + glm::distance(knots_.back().place, place)});
        }
    }

    Object& object_;
    bool local_;
    std::vector<Vec3> points_;
    int pieces_;
    std::vector<Knot> knots_;
    int passed_ = 0;
};

class TurnMotion final : public Motion {
public:
    enum class Way { Shortest, ShortestLocal, Exact };

    TurnMotion(Object& object, float to, Way way) : object_(object), to_(to), way_(way) {}

    float Begin() override {
        from_ = way_ == Way::ShortestLocal ? object_.LocalAngle() : object_.Angle();
        // From 350 to 10 the shortest turn is 20, while the exact one is -340. An exact turn from
        // 90 to -720 covers -810 degrees, two turns and a quarter.
        turn_ = way_ == Way::Exact ? to_ - from_ : ShortestTurn(from_, to_);
        // The turn may be negative, but the length of a change may not.
        return std::abs(turn_);
    }
    void Show(float progress) override {
        // Ends on the requested angle itself: the shortest turn from 350 to 10 would otherwise
        // finish at 370.
        const float angle = progress == 1 ? to_ : from_ + turn_ * progress;
        way_ == Way::ShortestLocal ? object_.SetLocalAngle(angle) : object_.SetAngle(angle);
    }

private:
    Object& object_;
    float to_;
    Way way_;
    float from_ = 0;
    float turn_ = 0;
};

// Moves the scale through a list of offsets that begins and ends at zero, so it leaves the resting
// scale and comes back to it. The offsets are drawn when the motion is made, so repeated cycles
// shake alike.
class ShakeScaleMotion final : public Motion {
public:
    ShakeScaleMotion(Object& object, int jolts, float strength, float randomness) : object_(object) {
        float angle = Random::Range(0.0f, 360.0f);
        // Offsets shrink evenly: 4 jolts at strength 1 give lengths 1, 0.75 and 0.5. With the
        // zeros at both ends that makes 5 offsets, hence 4 moves between them.
        for (int left = jolts; left > 1; --left) {
            offsets_.push_back(
                Rotated({strength * static_cast<float>(left) / static_cast<float>(jolts), 0}, angle));
            angle += 180 + Random::Range(-randomness, randomness);
        }
        offsets_.emplace_back(0);
    }

    float Begin() override {
        rest_ = object_.LocalScale();
        // Not a distance: the shake has no single end value, so its length is fixed at 1 whatever
        // the strength.
        return 1;
    }
    void Show(float progress) override {
        const std::size_t jolts = offsets_.size() - 1;
        const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(jolts);
        // At progress 1 place equals the number of jolts, and the next offset would lie past the
        // end. With 4 jolts the min picks jolt 3, and part becomes 1, landing on the final zero.
        const std::size_t jolt = std::min(static_cast<std::size_t>(place), jolts - 1);
        const float part = Eased(Ease::OutQuad, place - static_cast<float>(jolt));
        object_.SetLocalScale(rest_ + Lerp(offsets_[jolt], offsets_[jolt + 1], part));
    }

private:
    Object& object_;
    Vec2 rest_{1};
    std::vector<Vec2> offsets_{Vec2(0)};
};

// One coordinate of a position; the others stay free for other tweens.
Tween Axis(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), int axis, float to,
           float seconds) {
    const auto read = [&object, get, axis] { return (object.*get)()[axis]; };
    const auto write = [&object, get, set, axis](float value) {
        // Read afresh at each step instead of kept from the start, so a MoveX and a MoveY on one
        // object can run together without undoing each other.
        Vec3 vector = (object.*get)();
        vector[axis] = value;
        (object.*set)(vector);
    };
    return Tween::Property(object, read, write, to, seconds);
}

// Vector is the type that is tweened and picks the setter's overload; Read is whatever the getter
// returns. The two may differ: the Vec2 Move reads a full position but tweens only x and y.
template <class Vector, class Target, class Read>
Tween Whole(Target& target, Read (Target::*get)() const, void (Target::*set)(Vector), Vector to,
            float seconds) {
    return Tween::Property(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

constexpr int kX = 0;
constexpr int kY = 1;

}  // namespace

template <class T>
Tween Tween::Property(const Tracked& target, std::type_identity_t<std::function<T()>> get,
                      std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    return Tween(TweenRun::Start(
        &target, std::make_unique<PropertyMotion<T>>(std::move(get), std::move(set), to), seconds));
}

// Property is defined in a source file, so other files can use only the types instantiated here. A
// new type needs its own line, and a Gap and Lerp that accept it.
template Tween Tween::Property(const Tracked&, std::function<float()>, std::function<void(float)>, float,
                               float);
template Tween Tween::Property(const Tracked&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::Property(const Tracked&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tween::Property(const Tracked&, std::function<Color()>, std::function<void(Color)>, Color,
                               float);

Tween Tween::Number(float from, float to, float seconds, Callback<float> show) {
    return Tween(
        TweenRun::Start(nullptr, std::make_unique<NumberMotion>(from, to, std::move(show)), seconds));
}

Tween Tween::Move(Object& object, Vec3 to, float seconds) {
    return Whole<Vec3>(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween Tween::Move(Object& object, Vec2 to, float seconds) {
    return Whole<Vec2>(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween Tween::MoveX(Object& object, float to, float seconds) {
    return Axis(object, &Object::Position, &Object::SetPosition, kX, to, seconds);
}

Tween Tween::MoveY(Object& object, float to, float seconds) {
    return Axis(object, &Object::Position, &Object::SetPosition, kY, to, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec3 to, float seconds) {
    return Whole<Vec3>(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec2 to, float seconds) {
    return Whole<Vec2>(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Tween::MoveLocalX(Object& object, float to, float seconds) {
    return Axis(object, &Object::LocalPosition, &Object::SetLocalPosition, kX, to, seconds);
}

Tween Tween::MoveLocalY(Object& object, float to, float seconds) {
    return Axis(object, &Object::LocalPosition, &Object::SetLocalPosition, kY, to, seconds);
}

Tween Tween::Path(Object& object, std::vector<Vec3> points, float seconds, PathType type) {
    return Tween(TweenRun::Start(
        &object, std::make_unique<PathMotion>(object, false, std::move(points), type), seconds));
}

Tween Tween::LocalPath(Object& object, std::vector<Vec3> points, float seconds, PathType type) {
    return Tween(TweenRun::Start(&object, std::make_unique<PathMotion>(object, true, std::move(points), type),
                                 seconds));
}

Tween Tween::Rotate(Object& object, float degrees, float seconds) {
    return Tween(TweenRun::Start(
        &object, std::make_unique<TurnMotion>(object, degrees, TurnMotion::Way::Shortest), seconds));
}

Tween Tween::RotateLocal(Object& object, float degrees, float seconds) {
    return Tween(TweenRun::Start(
        &object, std::make_unique<TurnMotion>(object, degrees, TurnMotion::Way::ShortestLocal), seconds));
}

Tween Tween::Spin(Object& object, float degrees, float seconds) {
    return Tween(TweenRun::Start(
        &object, std::make_unique<TurnMotion>(object, degrees, TurnMotion::Way::Exact), seconds));
}

Tween Tween::Scale(Object& object, Vec2 to, float seconds) {
    return Whole<Vec2>(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Tween::Scale(Object& object, float to, float seconds) {
    return Scale(object, Vec2(to), seconds);
}

Tween Tween::ShakeScale(Object& object, float seconds, float strength, int vibrato, float randomness) {
    // The product is cut to a whole number: 10 a second for 0.55 seconds gives 5. At least 2 are
    // needed, because the last jolt only returns to rest and a single one would show no movement.
    const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    auto motion = std::make_unique<ShakeScaleMotion>(object, jolts, strength, randomness);
    // Linear, since each jolt already has its own ease; a second one over the whole would bunch
    // the jolts together.
    return Tween(TweenRun::Start(&object, std::move(motion), seconds)).Linear();
}

Tween Tween::MoveAnchored(UiRect& rect, Vec2 to, float seconds) {
    return Whole(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween Tween::Resize(UiRect& rect, Vec2 size_delta, float seconds) {
    return Whole(rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, size_delta, seconds);
}

Tween Tween::Zoom(Camera& camera, float size, float seconds) {
    // The field is captured by reference, so the camera is also passed as the target, which stops
    // the tween from touching it once the camera is gone.
    return Field(camera, camera.size, size, seconds);
}

}  // namespace engine
