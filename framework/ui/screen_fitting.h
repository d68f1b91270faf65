#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "framework/framework.h"

namespace Jov {

// The part of the world that the scene's camera sees. All but FindCamera throw without a camera.
namespace GetScreen {

// The main camera, else the one named "Main Camera", else the first, else none.
Camera* FindCamera();
// The lower left and the upper right corner, at the camera's depth.
Vec3 MinWorld(const Camera& cam);
Vec3 MaxWorld(const Camera& cam);

float left();
float right();
float bottom();
float top();
float width();
float height();

Vec3 ScreenToWorldPoint(Vec3 point);  // z counts from the camera
Vec2 WorldToScreenPoint(Vec3 point);

}  // namespace GetScreen

// Pins its object to an edge or the middle of the camera's view, once.
class Alignment : public Component {
public:
    NESTED_ENUM(vAlignment, none, top, center, bottom, centerRelative);
    NESTED_ENUM(hAlignment, none, left, center, right, centerRelative);

    static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset);
    static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical);

    void SetAlignment();
    // Obsolete. The offsets are measured with the alignments as they were before the call.
    void GetRelativePosition();
    void Describe(Schema& schema) override;

    bool awakeApply = true;  // false: wait for the first frame, by when every camera has its size
    bool relative = false;   // obsolete: centerRelative on both axes
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    // World units; for centerRelative, fractions of half the view.
    float xOffset = 0;
    float yOffset = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

// Adapts the camera on its object to the screen's shape, once, ahead of whatever measures the view.
class SmartAspectRatio : public Component {
public:
    struct Aspect {
        void Describe(Schema& schema);

        int x = 1;
        int y = 1;
        float type = 0;  // 0 leaves the camera alone, 2 keeps the default width in view, 1 lies between
    };

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

    void Describe(Schema& schema) override;

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    // The first row that is no wider than the screen counts.
    std::vector<Aspect> aspects{{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

protected:
    void OnCreate() override;
    int ExecutionOrder() const override { return -50; }

private:
    float TypeFor(float screen_ratio) const;
};

}  // namespace Jov
