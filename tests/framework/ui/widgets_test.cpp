/*
 * Builds small scenes from text and checks click handling, pivot changes, camera fitting,
 * alignment to the view and the stacking of external links. Objects are found again by their path,
 * then tapped or measured. Where the screen's shape matters, its size is set before the scene is
 * built.
 */
#include "engine/render/screen.h"
#include "framework/core/ordered_views.h"
#include "framework/ui/click_handlers.h"
#include "framework/ui/external_links.h"
#include "framework/ui/screen_fitting.h"
#include "tests/support/touch.h"

namespace {

using namespace Jov;
using namespace test;

TEST(ClickHandler, IsDeafOnlyWhileItsControlIsNotInteractable) {
    Build(R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Plain, at: [-300, 0], UiImage: {}, PointerClickHandler: {}}
    - {name: Off, UiImage: {}, Button: {interactable: false}, PointerClickHandler: {}}
)");
    int clicks = 0;
    for (const char* path : {"Hud/Plain", "Hud/Off"}) {
        At<PointerClickHandler>(path).OnClick({kNoOwner, [&] { ++clicks; }});
        Tap(path);
    }
    EXPECT_EQ(clicks, 1);
    // The listener set while the button was off is kept, so it needs no second OnClick.
    At<Button>("Hud/Off").interactable = true;
    Tap("Hud/Off");
    EXPECT_EQ(clicks, 2);
}

TEST(CenterPivot, LeavesTheRectangleWhereItIsDrawn) {
    Build("- {name: Box, scale: [2, 1], UiRect: {pivot: bottom-left, size: [100, 40]}}");
    UiRect& rect = At<UiRect>("Box");
    const Rect before = rect.WorldBounds();
    RectTransformUtils::CenterPivot(rect);
    // Moving the pivot from the corner to the centre shifts it by half the size times the scale:
    // 50 * 2 = 100 across and 20 * 1 = 20 up.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, 20));
    EXPECT_EQ(rect.WorldBounds(), before);
}

TEST(SmartAspectRatio, SizesTheCameraByTheFirstRowThatFits) {
    constexpr float kWide = 16 / 9.0f;
    // Growth is 16:9 divided by the shape that the camera is fitted to. 2560x1600 is 1.6, so the
    // size becomes 5 * 1.111 = 5.556; 2436x1125 and 1024x768 use the mean of their own shape and
    // 16:9. The shapes 1.9 and 1.25 fit no row and keep 5.
    const struct {
        int width, height;
        float growth;
    } cases[] = {{1280, 720, 1},
                 {2436, 1125, kWide / ((kWide + 2436 / 1125.0f) / 2)},
                 {1900, 1000, 1},
                 {2560, 1600, kWide / 1.6f},
                 {1024, 768, kWide / ((kWide + 4 / 3.0f) / 2)},
                 {1280, 1024, 1}};
    for (const auto& [width, height, growth] : cases) {
        Screen::SetSize(width, height);
        // The products all differ, so At cannot find the camera of another case.
        const std::string name = std::to_string(width * height);
        Build("- {name: C" + name + ", Camera: {size: 5}, SmartAspectRatio: {}}");
        EXPECT_NEAR(At<Camera>("C" + name).size, 5 * growth, 1e-4) << width << "x" << height;
    }
}

TEST(Alignment, PinsObjectsToTheViewOfTheFittedCamera) {
    Screen::SetSize(1600, 1000);
    Build(R"(
- {name: Corner, at: [0, 0, 3], Alignment: {hAlign: right, vAlign: bottom, xOffset: -1, yOffset: 2}}
- {name: Side, at: [0, 7], Alignment: {hAlign: left}}
- {name: Half, Alignment: {relative: true, hAlign: left, xOffset: 0.5}}
- {name: Camera, at: [10, 0], Camera: {size: 4.5}, SmartAspectRatio: {}}
)");
    // At 1.6 the camera's 4.5 grows to 5, so the view reaches 5 up and down and 8 to each side of
    // x = 10: from 2 to 18. Corner is at 18 - 1 and -5 + 2, and Side keeps its own y. A relative
    // offset is a share of the half width from the centre: 10 + 0.5 * 8 = 14.
    const std::pair<const char*, Vec3> cases[] = {
        {"Corner", {17, -3, 3}}, {"Side", {2, 7, 0}}, {"Half", {14, 0, 0}}};
    for (const auto& [name, place] : cases)
        EXPECT_LT(glm::distance(At(name).Position(), place), 1e-4) << name;
}

TEST(ExternalLinks, AStaticLinkHidesUnderAnotherUntilThatIsDeleted) {
    struct Link : IExternalLinkView {
        explicit Link(bool stays_below) : is_static(stays_below) {}
        bool IsStatic() const override { return is_static; }
        void Show(bool visible) override { shown = visible; }
        bool is_static, shown = false;
    } below(true), above(false);

    ExternalLinksManager::AddLink(&above);
    ExternalLinksManager::AddLink(&below);
    // The static link was added last and still goes underneath, so order of adding does not decide
    // here.
    EXPECT_TRUE(above.shown && !below.shown);
    EXPECT_EQ(OrderedViewsManager::first()->order, -1000);
    ExternalLinksManager::DeleteLink(&above);
    EXPECT_TRUE(below.shown);

    ExternalLinksManager::AddLink(nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ExternalLink Views: You trying add is NULL"));
}

}  // namespace
