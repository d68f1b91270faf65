#pragma once

#include "engine/input/gestures.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"
#include "game/stations/shared/texel_frame.h"

namespace game {

// Paints a private copy of its sprite with a round brush at the pointer, and fades the sprite out when
// enough of it is painted. Call CreateNewTexture, then StartPainting. Its object must be upright, and
// only it and its parent may be scaled.
class PaintingTexture final : public Component, public PressListener {
public:
    void CreateNewTexture();
    void StartPainting();
    void MouseDragExtarnal();  // one stamp, if the painter is driven from outside
    void PausePainting() { pause = true; }
    void Resume() { pause = false; }

    // Where the pointer goes to reach the unpainted patch farthest from `pointer`, both in the world.
    // Only after StartPainting.
    Vec2 FarthestWorkFrom(Vec2 pointer) const;
    int PaintedTexels() const { return currentResultPixels; }

    void OnPress() override;
    void OnPressHeld() override { OnPress(); }
    void Describe(Schema& schema) override;

    Event<PaintingTexture&> PaintingOverEvent;

private:
    using AlgorithmDelegate = std::function<bool(Color)>;

    void ChangeTexture();
    bool IsPaintedEnough() const;
    void Finish();

    int radius = 100;  // texels
    Color paintColor = Color::Clear();
    float percent = 0.15f;  // the fraction that may stay unpainted: a round brush never covers every texel
    Vec2 offset{0};         // texels from the pointer to the brush
    float timeFade = 0;
    bool externalManagement = false;  // false: it follows the pointer on its own collider

    Handle<SpriteRenderer> m_SpriteRenderer;
    TextureRef texture;
    TexelFrame frame;             // in the world, as of StartPainting
    int currentResultPixels = 0;  // never reset
    int countResultPixels = 0;
    bool painting = false;
    bool pause = false;
    AlgorithmDelegate algorithmChekColorOfPixel;  // whether a texel may be painted
};

namespace Painting {

// Rubs its sprite out under the finger, from Init on. It never finishes.
class PaintingTexture final : public Component, public PressListener {
public:
    void Init(Color _color);

    int PaintedTexels() const { return currentResultPixels; }
    int PaintableTexels() const { return countResultPixels; }

    void OnPress() override;
    void OnPressHeld() override { OnPress(); }
    void Describe(Schema& schema) override;

private:
    int value = 30;  // the brush's radius in texels
    bool isActive = true;
    Color color{0.9529412f, 0.5921569f, 0.19215687f, 1};  // only stored

    TextureRef texture;
    TexelFrame frame;
    int currentResultPixels = 0;
    int countResultPixels = 0;
};

}  // namespace Painting
}  // namespace game
