#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// A number drawn afresh for each particle: `3` or `[2, 4]`.
struct Between {
    float min = 0, max = 0;
};

void Decode(const Value& value, Between& out);

// Throws out sprites that fly, turn and fade, in game time. Play, Stop and Clear also reach the
// emitters below it, so an effect may have several layers. Switching it off stops and clears it.
// It has its own dice: the game's chances are the same with and without it.
class ParticleEmitter final : public Renderer {
public:
    NESTED_ENUM(Shape, point, disc, ring, box);
    NESTED_ENUM(Space, world, local);

    struct Burst {
        void Describe(Schema& schema);

        float time = 0;
        int count = 0;
    };

    // Starts from the beginning, unless it loops and is emitting already.
    void Play();
    void Stop();  // the particles in the air live on
    void Clear();
    void Restart();  // clears, then plays from the beginning

    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    void Describe(Schema& schema) override;

    // When.
    bool play_on_enable = false;
    bool loop = false;
    bool prewarm = false;  // a loop starts as if it had long been running
    float duration = 1;
    float rate = 0;  // a second
    std::vector<Burst> bursts;
    Between life{1, 1};

    // Where to. Lengths are local units, angles degrees counter-clockwise.
    Space space = Space::world;  // in local space the particles follow the object
    Shape shape = Shape::point;
    Vec2 area{1};  // the shape's width and height
    float direction = 90;
    float spread = 360;    // the whole fan
    bool outward = false;  // away from the shape's middle, in place of the fan
    Between speed{1, 1};
    float gravity = 0;  // always down the screen; negative rises
    float drag = 0;     // 1 loses about two thirds of the speed in a second
    float sway = 0;     // from side to side

    // How they look. The lists "over life" are spread evenly from birth to death.
    std::vector<SpriteRef> sprites;
    std::vector<Color> colors;
    Color color;  // tints them all, also those in the air
    Between size{1, 1};
    Between angle, spin;
    bool align = false;  // turns the sprite's +x along its flight
    float tumble = 0;    // flips a second, like falling paper
    std::vector<float> size_over_life, alpha_over_life;
    std::vector<Color> color_over_life;

private:
    // Only its birth is stored. Its flight is a formula of its age, so unseen particles cost nothing.
    struct Particle {
        double birth;
        float life, size, angle, spin, phase;
        Vec2 start, velocity;
        Affine birthplace;
        SpriteRef sprite;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn(float age);
    Vec2 PointInShape();
    Affine Placement(const Particle& particle, const Affine& emitter) const;

    std::vector<Particle> particles_;
    Dice dice_{static_cast<std::uint64_t>(CreationOrder())};
    double clock_ = 0;
    float cycle_time_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};

}  // namespace engine
