#pragma once

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "framework/framework.h"

// Keeping things out of the screen's cut-outs and rounded corners.
namespace Jov::Utility {

// An interface rectangle whose anchors follow the safe area.
class SafeAreaContainer final : public Component {
public:
    static Rect SafeArea();  // in screen pixels
    static Vec3 MinSafeAreaWorld();
    static Vec3 MaxSafeAreaWorld();
    static Vec3 CenterSafeAreaWorld();
    static float left() { return MinSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float top() { return MaxSafeAreaWorld().y; }

    // Applies the safe area to any rectangle; an ignored axis keeps the whole screen.
    static void Refresh(UiRect& rect, bool IgnoreX, bool IgnoreY);
    void Refresh();
    void Describe(Schema& schema) override;

    bool ignoreX = false;
    bool ignoreY = false;

private:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }

    Handle<UiRect> container;
    std::optional<Rect> lastSafeArea;
};

// Pins its object to an edge or the middle of the safe area, once.
class SafeAreaAlignment final : public Component {
public:
    NESTED_ENUM(vAlignment, none, top, center, bottom);
    NESTED_ENUM(hAlignment, none, left, center, right);

    static Vec3 CalculatePosition(Vec3 current, const Camera& camera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea);
    // Measured from the whole view.
    static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& camera, hAlignment horizontal,
                                           vAlignment vertical);

    void SetAlignment();
    void Describe(Schema& schema) override;

    bool awakeApply = true;        // false: wait for the first frame
    bool relativeSafeArea = true;  // false: the camera's whole view
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;  // world units
    float yOffset = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace Jov::Utility
