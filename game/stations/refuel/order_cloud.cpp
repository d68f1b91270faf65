/*
 * Fades a thought cloud in and out and changes its picture in step. The end of a fade leads
 * through AnimationEnd to the matching idle animation. The fuel picture is set there too, so it
 * waits for the cloud to be fully in, while HideCloud removes it before the fade out begins.
 */
#include "game/stations/refuel/order_cloud.h"

namespace game::Refill {

void Cloud::Describe(Schema& schema) {
    schema.Required("cloud", cloud);
    schema.Required("spriteRendererTypeFuelType", spriteRendererTypeFuelType);
    schema.Required("textFuelCountUI", textFuelCountUI);
    schema.Required("red", red);
    schema.Required("blue", blue);
    schema.Required("yellow", yellow);
    schema.Required("green", green);
}

void Cloud::OnCreate() {
    cloud->SetAnimation(0, "FadeOutIdle", false);
}

void Cloud::OnFirstFrame() {
    spriteRendererTypeFuelType->Owner().SetActive(false);
}

void Cloud::ShowCloudType(FuelType colour) {
    spriteRendererTypeFuelType->Owner().SetActive(true);
    type = colour;
    cloud->SetAnimation(0, "FadeIn", false);
}

void Cloud::HideCloud() {
    spriteRendererTypeFuelType->sprite = nullptr;
    cloud->SetAnimation(0, "FadeOut", false);
}

void Cloud::AnimationEnd(const TrackEntry& entry) {
    if (cloud->Current()) return;  // it was cut short by the opposite fade
    if (entry.Name() == "FadeIn") {
        cloud->SetAnimation(0, "FadeInIdle", true);
        // The order of the array has to match the numeric values of FuelType; at() throws for an
        // index beyond the four.
        spriteRendererTypeFuelType->sprite = std::array{red, blue, yellow, green}.at(static_cast<int>(type));
    }
    if (entry.Name() == "FadeOut") cloud->SetAnimation(0, "FadeOutIdle", false);
}

}  // namespace game::Refill
