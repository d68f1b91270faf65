#pragma once

#include "engine/render/renderer.h"
#include "game/game.h"

namespace game {

// Lanes are numbered from 1, the farthest, to 4. Any other number leaves a sorting order alone.
inline constexpr int kLaneCount = 4;

// The pictures of one car, back to front. A car may lack any of them: a skeleton that draws shadow,
// cabin and body with its own offsets is named once, as the lowest.
struct CarRenderers {
    void SetLayer(int lane) const;
    void Describe(Schema& schema);

    Handle<Renderer> shadowsSprite, characterMesh, carMesh, headCharacter, maskCar;
    std::vector<Handle<Renderer>> whelsSprite;
};

// Sorts a model of the player's car into the lane that it has reached.
class SetLayoutMainCar final : public Component {
public:
    void SetLayer(int lane) { renderers_.SetLayer(lane); }
    void Describe(Schema& schema) override { renderers_.Describe(schema); }

private:
    void OnEnable() override;
    void OnFirstFrame() override { SetLayer(kLaneCount); }

    CarRenderers renderers_;
};

// Sorts a pickup below the cars of its lane and above those of the lanes behind.
class SetLayoutObjectRoad final : public Component {
public:
    void SetLayer(int lane);
    void Describe(Schema& schema) override;

private:
    Handle<Renderer> coinsSprite, shadows;
};

}  // namespace game
