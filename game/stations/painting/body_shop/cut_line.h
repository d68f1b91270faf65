#pragma once

#include "engine/animation/skeleton.h"
#include "engine/input/gestures.h"
#include "engine/render/sprite_renderer.h"
#include "game/stations/painting/body_shop/outline.h"
#include "game/stations/shared/texel_frame.h"

namespace game::Test {

// Despite its name, the cut line round one broken panel. While a finger is down on it, the grinder
// follows along the panel's outline and grinds the line away. It is used once.
//
// The line, the border and the example are sprites of one size. The object's first box
// collider is exactly as large as they are; a further one may widen the place to touch.
class Test final : public Component, public PressListener {
public:
    bool IsCutting() const { return isActive; }
    float Progress() const { return float(currentResultPixels) / float(countResultPixels); }
    std::vector<Vec2> Track() const;  // in the world
    std::vector<Vec2> UncutTrack() const;

    void OnPress() override;
    void OnPressHeld() override;
    void OnRelease() override;
    void Describe(Schema& schema) override;

private:
    void OnFirstFrame() override;

    void MeasureEdges();
    void CopyLine();
    void PlaceGrinder(Vec2 mouseClickPositon);
    std::vector<Point> UncutAround(Point texel, int reach) const;
    void Grind(Point texel);
    void RestGrinder();
    Routine AwaitLastCut();
    void ThrowPanelAway();
    void LandInBin();

    int value = 1;  // half the side of the square that is ground, in texels
    Handle<Object> m_Grinder, m_Border, m_Example, m_Broken;
    Handle<Skeleton> GrinderAnimation;
    Handle<Object> m_Spark;
    TextureRef m_ExampleTexture;
    TextureRef texture;  // the working copy of the line: white until it is ground
    Outline outline_;
    TexelFrame frame_;
    int countResultPixels = 0, currentResultPixels = 0;
    bool isActive = false;
};

}  // namespace game::Test
