/*
 * Renders one small scene offscreen and reads back single pixels to check the layering of canvas
 * images, clips, fades and world sprites. On a 400 by 100 screen a camera of size 50 makes one
 * world unit one pixel, with world x = 0 at pixel 200.
 */
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "tests/support/support.h"

namespace test {
namespace {

TEST(Canvas, DrawsAmongSpritesWithItsClipsGroupsAndNestedOrders) {
    if (!Graphics::UseOffscreenContext()) GTEST_SKIP() << "no graphics driver";
    Screen::SetSize(400, 100);
    Build(R"(
- {name: Camera, tag: MainCamera, Camera: {size: 50}}
- {name: Band, SpriteRenderer: {size: [200, 100], color: "#0000FF", order: 2}, at: [-100, 0]}
- name: C
  Canvas: {space: camera, scaling: pixels, order: 1}
  children:
    - {name: Behind, at: [-150, 0], UiImage: {color: "#FF0000"}}
    - name: Window
      at: [-50, 0]
      UiRect: {size: 40}
      UiClip: {}
      children: [{name: Raised, Canvas: {order: 3}, UiImage: {color: "#00FF00"}}]
    - {name: Faded, at: [50, 0], CanvasGroup: {alpha: 0.5}, children: [{name: Red, UiImage: {color: "#FF0000"}}]}
)");
    const Image picture = Graphics::Capture();
    EXPECT_EQ(picture.At(50, 50), (Texel{0, 0, 255, 255}));
    EXPECT_EQ(picture.At(150, 50), (Texel{0, 255, 0, 255}));
    // Raised is 100 wide and would reach pixel 200, but Window is 40 wide and cuts it off at 170,
    // so the blue band shows here.
    EXPECT_EQ(picture.At(180, 50), (Texel{0, 0, 255, 255}));
    EXPECT_NEAR(picture.At(250, 50).r, 128, 2);
}

}  // namespace
}  // namespace test
