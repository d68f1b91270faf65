#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "game/stations/refuel/fuel_type.h"

namespace game::Refill {

// A thought cloud that can show a client's order. The director leaves it empty.
class Cloud final : public Component {
public:
    void ShowCloudType(FuelType colour);  // the picture appears once the cloud is in
    void ShowFuelCount(int fuelCount) { textFuelCountUI->text = std::to_string(fuelCount); }
    void HideCloud();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnEnable() override { Listen(cloud->ended, {this, &Cloud::AnimationEnd}); }
    void OnFirstFrame() override;
    void AnimationEnd(const TrackEntry& entry);

    Handle<Skeleton> cloud;
    Handle<SpriteRenderer> spriteRendererTypeFuelType;
    Handle<WorldText> textFuelCountUI;
    SpriteRef red, blue, yellow, green;
    FuelType type = FuelType::red;
};

}  // namespace game::Refill
