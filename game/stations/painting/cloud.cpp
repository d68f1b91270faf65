/*
 * Fades the thought cloud in and out and shows the wished colour only while it is fully in.
 * ShowCloud and HideCloud start a fade and note in wanted_ which state is wished; OnEndAnim
 * completes the change when the fade ends.
 */
#include "game/stations/painting/cloud.h"

namespace game::Painting {

void Cloud::Describe(Schema& schema) {
    schema.Required("cloud", cloud);
    schema.Required("spriteRendererOrderImage", spriteRendererOrderImage);
}

void Cloud::OnEnable() {
    if (!cloud) return Log::Error("Cloud error");
    Listen(cloud->ended, {this, &Cloud::OnEndAnim});
}

void Cloud::ShowCloud(SpriteRef color) {
    Log::Info("ShowCloud " + (color ? color->name : ""));
    carColor = std::move(color);
    // Set before the new fade starts, since that may end a running FadeOut. OnEndAnim must already
    // see the new wish, or it would put FadeOutIdle over the fade-in.
    wanted_ = true;
    cloud->SetAnimation(0, "FadeIn", false);
}

void Cloud::HideCloud() {
    wanted_ = false;
    // The picture goes at once, not with the cloud.
    spriteRendererOrderImage->sprite = nullptr;
    if (!cloud) return;
    cloud->Owner().SetActive(true);
    cloud->SetAnimation(0, "FadeOut", false);
}

// A fade also ends when the opposite one cuts it short; that end is passed over.
void Cloud::OnEndAnim(const TrackEntry& entry) {
    if (entry.Name() == "FadeIn" && wanted_) {
        cloud->SetAnimation(0, "FadeInIdle", true);
        spriteRendererOrderImage->sprite = carColor;
    } else if (entry.Name() == "FadeOut" && !wanted_) {
        cloud->SetAnimation(0, "FadeOutIdle", false);
    }
}

}  // namespace game::Painting
