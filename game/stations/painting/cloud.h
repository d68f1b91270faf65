#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game::Painting {

// The thought cloud with the colour that the client wishes.
class Cloud final : public Component {
public:
    void ShowCloud(SpriteRef color);  // the picture appears once the cloud has faded in
    void HideCloud();

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;

    void OnEndAnim(const TrackEntry& entry);

    Handle<Skeleton> cloud;
    Handle<SpriteRenderer> spriteRendererOrderImage;
    SpriteRef carColor;
    bool wanted_ = false;
};

}  // namespace game::Painting
