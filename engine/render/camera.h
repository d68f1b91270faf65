#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

// An upright orthographic view that fills the screen, centred on its object. It sees every depth.
class Camera final : public Component {
public:
    // The first running camera whose object has the tag "MainCamera", or none.
    static Camera* Main();
    // The running cameras in the order of drawing.
    static std::vector<Camera*> All();

    Rect View() const;  // the visible part of the world
    float Aspect() const;
    float PixelsPerUnit() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    void Describe(Schema& schema) override;

    static constexpr float kUsualSize = 5.4f;

    float size = kUsualSize;  // half the visible height
    float depth = 0;          // a higher one draws later
    bool clear = true;
    Color background = Color::Black();
    // Every frame while it runs, after the late updates, whether or not a picture is drawn.
    Event<> after_render;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
