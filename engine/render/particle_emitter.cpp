/*
 * Emits particles over time and draws each one from its age alone. Each late update of a playing
 * emitter moves the clock on, removes the dead, then spawns from bursts and from a steady rate. A
 * particle keeps what was rolled at birth, and nothing in it changes later; Placement works out
 * position, angle and scale from that and the clock, for drawing and bounds alike. Starting,
 * stopping and clearing go through GetAllInChildren, so an effect made of several emitters acts as
 * one.
 */
#include "engine/render/particle_emitter.h"

#include <numbers>

#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSwaysPerSecond = 0.7f;
constexpr float kLeastDrag = 0.01f;

// Keys are spread evenly over the life. With three keys, 0.75 falls halfway between the second and
// the third. At the very end both indices name the last key.
template <class T>
T AlongLife(const std::vector<T>& keys, float fraction, T fallback) {
    if (keys.empty()) return fallback;
    const float at = std::clamp(fraction, 0.0f, 1.0f) * (keys.size() - 1);
    const auto before = std::size_t(at);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], at - before);
}

template <class T>
T PickOne(const std::vector<T>& items, Dice& dice) {
    return items.empty() ? T{} : items[dice.Range(0, int(items.size()))];
}

// Motion under drag, per unit of starting speed and of gravity.
struct Flight {
    Flight(float age, float drag) {
        // Solves for a speed that decays by exp(-drag * age). Below the least drag the plain
        // formulas serve, as the others would divide by almost nothing. At age 1, drag 1 gives a
        // travel of 0.63 instead of 1.
        const bool slowed = drag >= kLeastDrag;
        speed_left = slowed ? std::exp(-drag * age) : 1;
        travel = slowed ? (1 - speed_left) / drag : age;
        fall = slowed ? (age - travel) / drag : age * age / 2;
    }

    float speed_left;
    float travel;  // also the speed of the fall
    float fall;
};

}  // namespace

void Decode(const Value& value, Between& out) {
    const auto ends = value.As<Vec2>();
    // The ends may come in either order: 5, 2 is read as 2 to 5.
    out = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleEmitter::Burst::Describe(Schema& schema) {
    schema.Optional("time", time, kSeconds);
    schema.Required("count", count, kCount);
}

void ParticleEmitter::Play() {
    for (auto* emitter : Owner().GetAllInChildren<ParticleEmitter>()) emitter->Begin();
}

// Particles already in flight live out their time.
void ParticleEmitter::Stop() {
    for (auto* emitter : Owner().GetAllInChildren<ParticleEmitter>(true)) emitter->emitting_ = false;
}

void ParticleEmitter::Clear() {
    for (auto* emitter : Owner().GetAllInChildren<ParticleEmitter>()) emitter->particles_.clear();
}

void ParticleEmitter::Restart() {
    // The order matters: Begin ignores a looping emitter that still emits, and prewarms only one
    // without particles.
    Stop();
    Clear();
    Play();
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (play_on_enable) Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    emitting_ = false;
    particles_.clear();
}

void ParticleEmitter::OnLateUpdate() {
    if (IsPlaying()) Advance(Time::Delta());
}

// A looping emitter that is running carries on undisturbed; one that does not loop starts its
// cycle over.
void ParticleEmitter::Begin() {
    if (emitting_ && loop) return;
    emitting_ = true;
    cycle_time_ = 0;
    owed_ = 0;
    if (!loop || !prewarm || !particles_.empty()) return;
    // Runs through the longest life in whole frames, so the effect appears as if it had been going
    // all along.
    for (int frame = 0; frame < life.max * Time::kFramesPerSecond; ++frame) Advance(Time::kFrameSeconds);
}

void ParticleEmitter::Advance(float seconds) {
    // The clock is not reset between cycles, since births are measured on it.
    clock_ += seconds;
    std::erase_if(particles_,
                  [this](const Particle& particle) { return clock_ - particle.birth >= particle.life; });
    if (emitting_) Emit(seconds);
}

void ParticleEmitter::Emit(float seconds) {
    const float from = std::exchange(cycle_time_, cycle_time_ + seconds);
    for (const Burst& burst : bursts) {
        // The start of the step counts and its end does not, so neighbouring steps cannot both
        // fire a burst.
        if (burst.time < from || burst.time >= cycle_time_) continue;
        for (int i = 0; i < burst.count; ++i) Spawn(0);
    }
    // Each is as old as its place in the frame makes it, so that a fast stream has no clumps.
    for (owed_ += rate * seconds; owed_ >= 1; owed_ -= 1) Spawn((owed_ - 1) / rate);

    // The tolerance keeps rounding in the summed steps from adding a frame to the cycle.
    if (cycle_time_ + Time::kTolerance < duration) return;
    cycle_time_ = 0;
    emitting_ = loop;
}

void ParticleEmitter::Spawn(float age) {
    const auto roll = [this](Between range) { return dice_.Range(range.min, range.max); };
    const Vec2 start = PointInShape();
    // A point at the very centre has no outward direction and falls back to the set one.
    const float heading =
        outward && start != Vec2(0) ? AngleOf(start) : direction + roll({-spread / 2, spread / 2});
    // Life lasts at least a frame, because ages are divided by it. The dice are rolled in the
    // order written, so moving a line changes what a given sequence of rolls produces.
    particles_.push_back({.birth = clock_ - age,
                          .life = std::max(roll(life), Time::kFrameSeconds),
                          .size = roll(size),
                          .angle = roll(angle),
                          .spin = roll(spin),
                          .phase = roll({0, kFullTurn}),
                          .start = start,
                          .velocity = Rotated({roll(speed), 0}, heading),
                          .birthplace = Owner().LocalToWorld(),
                          .sprite = PickOne(sprites, dice_),
                          .color = PickOne(colors, dice_)});
}

Vec2 ParticleEmitter::PointInShape() {
    switch (shape) {
        case Shape::point: break;
        // The area is the full width and height, hence the half: an area of (4, 2) reaches 2
        // sideways and 1 up.
        case Shape::disc: return dice_.InUnitCircle() * area / 2.0f;
        case Shape::ring: return Rotated({0.5f, 0}, dice_.Range(0.0f, 360.0f)) * area;
        case Shape::box: return (Vec2{dice_.Fraction(), dice_.Fraction()} - 0.5f) * area;
    }
    return Vec2(0);
}

Affine ParticleEmitter::Placement(const Particle& particle, const Affine& emitter) const {
    // In world space a particle stays with the place where it was born; otherwise it follows the
    // emitter as it moves.
    const Affine& frame = space == Space::world ? particle.birthplace : emitter;
    // One scale for lengths without a direction: a frame stretched 2 by 8 counts as 4. Gravity
    // uses it and still pulls straight down when the frame is turned.
    const float unit = std::sqrt(std::abs(frame.Determinant()));
    const auto age = float(clock_ - particle.birth);
    const Flight flight(age, drag);
    const Vec2 pull(0, -gravity * unit);

    Vec2 position = frame.Point(particle.start + particle.velocity * flight.travel) + pull * flight.fall;
    // Subtracting the sine of the phase makes the sway start from zero, so no particle jumps at
    // birth.
    position.x += sway * unit *
                  (std::sin(particle.phase + age * kSwaysPerSecond * kFullTurn) - std::sin(particle.phase));

    float degrees = particle.angle + particle.spin * age;
    if (align)
        degrees += AngleOf(frame.Direction(particle.velocity) * flight.speed_left + pull * flight.travel);

    Vec2 scale(particle.size * unit * AlongLife(size_over_life, age / particle.life, 1.0f));
    // Squeezes the height through zero and into its mirror image, like a turning leaf. A tumble of
    // 1 is half a turn each second.
    if (tumble > 0) scale.y *= std::cos(particle.phase + age * tumble * kFullTurn / 2);
    return Affine::From(position, degrees, scale);
}

void ParticleEmitter::Draw(Painter& painter) {
    if (particles_.empty()) return;
    const Affine emitter = Owner().LocalToWorld();
    // Oldest additions first, so newer particles cover them; removing the dead keeps that order.
    for (const Particle& particle : particles_) {
        if (!particle.sprite) continue;
        const float fraction = float(clock_ - particle.birth) / particle.life;
        Color tint = color * particle.color * AlongLife(color_over_life, fraction, Color::White());
        tint.a *= AlongLife(alpha_over_life, fraction, 1.0f);
        painter.SetTransform(Placement(particle, emitter));
        painter.Draw(*particle.sprite, tint);
    }
}

Rect ParticleEmitter::Bounds() const {
    const Affine emitter = Owner().LocalToWorld();
    std::optional<Rect> all;
    for (const Particle& particle : particles_) {
        const Rect one =
            Placement(particle, emitter).Bounds(particle.sprite ? particle.sprite->Bounds() : Rect{});
        // The first particle starts the rectangle, so the emitter's own place counts only when
        // there are none.
        all = all ? all->United(one) : one;
    }
    return all.value_or(Rect{emitter.origin, emitter.origin});
}

// The names are spelled out apart from the fields, so a field can be renamed without changing its
// name in the schema.
void ParticleEmitter::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Optional("play_on_enable", play_on_enable);
    schema.Optional("loop", loop);
    schema.Optional("prewarm", prewarm);
    schema.Optional("duration", duration, kSeconds);
    schema.Optional("rate", rate, kCount);
    schema.Optional("bursts", bursts);
    schema.Optional("life", life, kSeconds);
    schema.Optional("space", space);
    schema.Optional("shape", shape);
    schema.Optional("area", area, kSize);
    schema.Optional("direction", direction);
    schema.Optional("spread", spread);
    schema.Optional("outward", outward);
    schema.Optional("speed", speed);
    schema.Optional("gravity", gravity);
    schema.Optional("drag", drag);
    schema.Optional("sway", sway);
    schema.Optional("sprites", sprites);
    schema.Optional("colors", colors);
    schema.Optional("color", color);
    schema.Optional("size", size, kSize);
    schema.Optional("angle", angle);
    schema.Optional("spin", spin);
    schema.Optional("align", align);
    schema.Optional("tumble", tumble);
    schema.Optional("size_over_life", size_over_life);
    schema.Optional("alpha_over_life", alpha_over_life);
    schema.Optional("color_over_life", color_over_life);
    schema.Operation("Play", this, &ParticleEmitter::Play);
    schema.Operation("Stop", this, &ParticleEmitter::Stop);
    schema.Operation("Clear", this, &ParticleEmitter::Clear);
    schema.Operation("Restart", this, &ParticleEmitter::Restart);
}

}  // namespace engine
