#pragma once

#include "engine/core/named_enum.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Graphic;

// Draws the graphics on and below its object at its `order`, parents first, and lets them be touched.
// The outermost canvas places and scales its object to fill the screen; a nested one only gives its
// part of the tree another order.
class Canvas final : public Renderer {
public:
    // `world`: it stays where the scene puts it, like a sprite.
    NESTED_ENUM(Space, overlay, camera, world);
    // What of the reference size is always seen. `expand`: all of it. `pixels`: a unit is a pixel.
    NESTED_ENUM(Scaling, height, width, expand, pixels);

    // Follows the screen and the camera now; otherwise that happens once a frame.
    void Fit();
    float PixelsPerUnit() const;

    // Between screen pixels and the world positions of this canvas's objects.
    Vec2 ToScreen(Vec2 world) const;
    Vec2 ToWorld(Vec2 screen) const;
    // The topmost touchable graphic of this canvas at a screen point, or none.
    Graphic* GraphicAt(Vec2 screen) const;

    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    bool IsOverlay() const override { return Outermost().space == Space::overlay; }
    bool IsShownBy(const Camera& viewer) const override;
    void Describe(Schema& schema) override;

    Space space = Space::overlay;
    Handle<Camera> camera;  // none: the active one
    Scaling scaling = Scaling::height;
    Vec2 reference_size{1920, 1080};
    bool touchable = true;

private:
    void OnLoaded() override { Fit(); }
    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnFirstFrame() override { Fit(); }
    void OnDisable() override;
    // After whatever sizes the camera, before whatever reads positions on the canvas.
    int ExecutionOrder() const override { return -10; }

    const Canvas& Outermost() const;
    const Camera* Viewer() const;
};

// Applies to its object and everything below it.
class CanvasGroup final : public Component {
public:
    void Describe(Schema& schema) override;

    float alpha = 1;
    bool interactable = true;  // false: controls take touches but do not react
    bool touchable = true;     // false: touches go through, whatever the alpha
};

// Nothing below its object is seen or touched outside the object's rectangle, colliders included.
class UiClip final : public Component {
public:
    // Whether a clip above the object cuts this world point off.
    static bool CutsOff(const Object& object, Vec2 world);

private:
    void OnCreate() override { UiRect::Of(Owner()); }
};

}  // namespace engine
