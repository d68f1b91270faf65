/*
 * Checks two painting components on a small sheet, by counting painted texels and reading single
 * ones. BuildSheet makes the scene and gives the renderer its half-white sprite; ArmPainter then
 * has the painter make its own texture and start. The sheet spans two world units, so 50 texels
 * make one unit, and the expected numbers follow from that. Some tests drive the painter by direct
 * calls, the others by letting frames run under a pressed pointer.
 */
#include "game/stations/tuning/painting_texture.h"

#include "tests/support/touch.h"

namespace game {
namespace {

using namespace test;

constexpr int kSide = 100;  // texels, and so one unit

// A sheet at the origin, doubled by its parent: its left half is white, the rest clear.
SpriteRenderer& BuildSheet(const std::string& components) {
    Build(fmt::format(R"(
- {{name: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {{size: 3.6}}}}
- {{name: Easel, scale: 2, children: [{{name: Sheet, SpriteRenderer: {{}}, {}}}]}})",
                      components));
    Image image(kSide, kSide);
    // 50 columns of 100 texels make 5000 white ones, the total behind the counts below.
    for (int x = 0; x < kSide / 2; ++x) {
        for (int y = 0; y < kSide; ++y) image.At(x, y) = {255, 255, 255, 255};
    }
    auto& renderer = At<SpriteRenderer>("Easel/Sheet");
    renderer.sprite = Sprite::Create(Texture::Create(image));
    return renderer;
}

PaintingTexture& ArmPainter() {
    auto& painter = At<PaintingTexture>("Easel/Sheet");
    // The sheet's sprite must be set by now, because the painter's own texture is made from it.
    painter.CreateNewTexture();
    painter.StartPainting();
    return painter;
}

TEST(PaintingTexture, ErasesACircleOfItsOwnCopyAtThePointerPlusOffset) {
    const auto& renderer =
        BuildSheet("PaintingTexture: {radius: 5, offset: [-10.9, 20], externalManagement: true}");
    const SpriteRef original = renderer.sprite;
    auto& painter = ArmPainter();
    const Texture& copy = *renderer.sprite->texture;

    Press(Spot::InWorld({-0.4f, 0}));  // texel (29, 49)
    painter.PausePainting();
    painter.MouseDragExtarnal();
    EXPECT_EQ(painter.PaintedTexels(), 0);
    painter.Resume();
    painter.MouseDragExtarnal();
    // A second stroke at the same place adds nothing, as a texel counts once.
    painter.MouseDragExtarnal();
    EXPECT_EQ(painter.PaintedTexels(), 79);  // the disc but for its top and rightmost texels
    // The offset's fraction is dropped: 29 - 10 and 49 + 20 put the middle at (19, 69). The disc
    // then reaches x 14 and y 64, while x 24 is the rightmost texel that is left out.
    EXPECT_EQ(copy.Pixel(14, 69).a, 0);
    EXPECT_EQ(copy.Pixel(19, 64).a, 0);
    EXPECT_EQ(copy.Pixel(24, 69).a, 1);
    EXPECT_EQ(original->texture->Pixel(19, 69).a, 1);

    // At -0.8 the pointer is near texel 9, and 9 - 10 is below 0; at 0.8 the middle comes to about
    // 79, in the clear half.
    for (const float x : {-0.8f, 0.8f}) {  // the brush's middle off the left edge; over clear texels
        MoveTo(Spot::InWorld({x, 0}));
        painter.MouseDragExtarnal();
        EXPECT_EQ(painter.PaintedTexels(), 79) << x;
    }

    MoveTo(Spot::InWorld({-0.4f, -0.5f}));  // texel (19, 44): row 0 is the bottom
    painter.MouseDragExtarnal();
    // The two discs do not touch, so 79 + 79 are counted. Row 55 is 99 - 44, the one that would be
    // erased if rows ran from the top.
    EXPECT_EQ(painter.PaintedTexels(), 158);
    EXPECT_EQ(copy.Pixel(19, 44).a, 0);
    EXPECT_EQ(copy.Pixel(19, 55).a, 1);
}

TEST(PaintingTexture, FollowsTheFingerOnItsColliderAndFinishesOnce) {
    const auto& renderer = BuildSheet("BoxCollider: {}, PaintingTexture: {radius: 200, percent: 0.25}");
    auto& painter = ArmPainter();
    int reports = 0;
    painter.PaintingOverEvent += {&painter, [&](PaintingTexture&) { ++reports; }};

    Drag(Spot::InWorld({-0.5f, 0}), Spot::InWorld({0.5f, 0}));
    RunSeconds(0.6f);
    EXPECT_EQ(reports, 1);
    // One stamp of radius 200 would cover the whole sheet, yet painting stops once a quarter is
    // left: 5000 - 1250.
    EXPECT_EQ(painter.PaintedTexels(), 3750);
    EXPECT_EQ(renderer.color.a, 0);
}

TEST(PaintingTexture, AnOpaqueColourAlsoPaintsAndCountsClearTexels) {
    const auto& renderer =
        BuildSheet(R"(BoxCollider: {}, PaintingTexture: {radius: 5, paintColor: "#FF0000"})");
    auto& painter = ArmPainter();
    Press(Spot::InWorld({0.4f, 0}));
    RunFrames(3);
    // Texel 69 lies in the clear half, where the eraser above counted nothing; with an opaque
    // colour the full 79 count.
    EXPECT_EQ(painter.PaintedTexels(), 79);
    EXPECT_EQ(renderer.sprite->texture->Pixel(69, 49), Color::FromBytes(255, 0, 0));
}

TEST(PaintingTexture, TheEraserClampsAPointerThatLeavesIt) {
    const auto& renderer = BuildSheet("Painting::PaintingTexture: {value: 10}");
    auto& eraser = At<Painting::PaintingTexture>("Easel/Sheet");
    eraser.Init(Color::White());
    EXPECT_EQ(eraser.PaintableTexels(), 5000);

    Press(Spot::InWorld({0.8f, 0}));
    EXPECT_EQ(eraser.PaintedTexels(), 0);
    MoveTo(Spot::InWorld({-3, -3}));
    RunFrames();
    EXPECT_EQ(renderer.sprite->texture->Pixel(0, 0).a, 0);
    // The pointer is held to texel (0, 0), where a quarter disc of radius 10 has 90 texels;
    // without its topmost and rightmost ones 88 remain.
    EXPECT_EQ(eraser.PaintedTexels(), 88);
}

}  // namespace
}  // namespace game
