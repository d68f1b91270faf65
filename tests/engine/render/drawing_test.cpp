/*
 * Draws small scenes and compares single pixels of the captured picture. A scene is built from
 * text or painted directly through Sketch, an overlay whose drawing function Paint() swaps before
 * each capture. Positions are chosen so that the right and the wrong result give different colours
 * at the pixel tested, with row zero at the bottom.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/support.h"

namespace test {
namespace {

constexpr Texel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Texel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// An overlay that draws whatever the test says.
struct Sketch final : Renderer {
    void Draw(Painter& painter) override { draw(painter); }
    Rect Bounds() const override { return Screen::Bounds(); }
    bool IsOverlay() const override { return true; }

    // It must be set before a frame is captured, since calling an empty std::function throws.
    // Paint() sees to that.
    std::function<void(Painter&)> draw;
};

// A black screen of 100 x 100 pixels that shows the world from (0, 0) to (1, 1).
class Drawing : public testing::Test {
protected:
    // The camera's size is half the height it shows: 0.5 on either side of y 0.5 gives 0 to 1. One
    // world unit is thus 100 pixels, and pixel (50, 50) is world (0.5, 0.5).
    Drawing() {
        Screen::SetSize(100, 100);
        Build("[{name: Camera, at: [0.5, 0.5], Camera: {size: 0.5}}]");
    }

    // The sketch is added on first use and kept, so later calls replace its function instead of
    // stacking a second overlay.
    Image Paint(std::function<void(Painter&)> draw) {
        if (!sketch_) sketch_ = &At("Camera").Add<Sketch>();
        sketch_->draw = std::move(draw);
        return Graphics::Capture();
    }

    static SpriteRef Block(Texel texel, int size) {
        return Sprite::Create(Texture::Create(Image(size, size, texel)), Vec2(0));
    }

private:
    Handle<Sketch> sketch_;
};

TEST_F(Drawing, SortsByOrderThenDepthThenCreation) {
    Build(R"(
      - {name: A, SpriteRenderer: {size: 2, color: "#FF0000"}}
      - {name: B, SpriteRenderer: {size: 2, color: "#00FF00"}})");
    const auto front = [] { return Graphics::Capture().At(50, 50); };
    // Switching A off and on must not count as creating it anew, or it would move in front of B,
    // which was created later.
    At("A").SetActive(false);
    At("A").SetActive(true);
    EXPECT_EQ(front(), kGreen);
    // A smaller z is nearer to the camera and beats creation order. The order set on B below then
    // beats depth.
    At("A").SetLocalPosition(Vec3(0, 0, -1));
    EXPECT_EQ(front(), kRed);
    At<SpriteRenderer>("B").order = 1;
    EXPECT_EQ(front(), kGreen);
}

TEST_F(Drawing, CamerasStackByDepth) {
    Build(R"(
      - {name: Top, at: [10.5, 0.5], Camera: {size: 0.5, depth: 1, clear: false}}
      - {name: Under, SpriteRenderer: {size: 2, color: "#FF0000", order: 9}}
      - {name: Over, at: [10, 0], SpriteRenderer: {size: 1, color: "#00FF00"}})");
    // Top shows x from 10 to 11, so pixel (20, 20) is world (10.2, 0.2), inside Over, which
    // reaches up to y 0.5. Pixel (20, 80) lies above it, and as Top does not clear, the first
    // camera's red remains. The order of 9 does not lift Under over a later camera.
    EXPECT_EQ(Graphics::Capture().At(20, 20), kGreen);
    EXPECT_EQ(Graphics::Capture().At(20, 80), kRed);
    At<Camera>("Top").clear = true;
    At<Camera>("Top").background = kBlue.ToColor();
    EXPECT_EQ(Graphics::Capture().At(20, 80), kBlue);
}

TEST_F(Drawing, BatchingNeverChangesWhatCoversWhat) {
    const SpriteRef red = Block(kRed, 8), green = Block(kGreen, 12);
    const Image picture = Paint([&](Painter& painter) {
        for (float x = 0; x < 100; x += 20) {
            painter.SetTransform(Affine::From({x, 0}, 0, Vec2(100)));
            // At x 80 the red block is raised above the green one drawn after it. At x 60 the
            // later green covers it.
            painter.SetOrderOffset(x == 80 ? 1 : 0);
            painter.Draw(*red);
            painter.SetOrderOffset(0);
            painter.Draw(*green);
        }
    });
    EXPECT_EQ(picture.At(64, 4), kGreen);
    EXPECT_EQ(picture.At(84, 4), kRed);
    // Ten blocks take three draw calls, for instance four reds, five greens and the raised red.
    // Blocks 20 apart and at most 12 wide do not overlap, so grouping them by colour changes
    // nothing on screen.
    EXPECT_EQ(Graphics::DrawCalls(), 3);
}

TEST_F(Drawing, EditsReachTheScreenWithRowZeroAtTheBottom) {
    const SpriteRef sprite = Block(kRed, 100);
    At("Camera").Add<SpriteRenderer>().sprite = Sprite::Create(sprite->texture);
    // Capturing once before the edits means that the second picture is right only if a texture
    // already drawn is brought up to date.
    EXPECT_EQ(Graphics::Capture().At(10, 3), kRed);
    sprite->texture->SetPixel(10, 3, kGreen.ToColor());
    // SetPixel replaces the red texel and does not blend with it. White at alpha 0.2 over the
    // black screen then gives 0.2 x 255 = 51.
    sprite->texture->SetPixel(20, 90, {1, 1, 1, 0.2f});
    const Image picture = Graphics::Capture();
    EXPECT_EQ(picture.At(10, 3), kGreen);
    EXPECT_EQ(picture.At(20, 90), (Texel{51, 51, 51, 255}));
}

TEST_F(Drawing, AMaskErasesWhereverItIsMarkedAtAll) {
    auto& layer = At("Camera").Add<SpriteRenderer>();
    layer.sprite = Sprite::Create(Block(kWhite, 100)->texture);
    layer.mask = {Texture::Create(20, 20), 1, kGreen.ToColor()};
    EXPECT_EQ(Graphics::Capture().At(50, 10), kGreen);

    // The first ten rows are the lower half of the mask. An alpha of 1 out of 255 is the faintest
    // mark there is, and it erases fully.
    std::fill_n(layer.mask.texture->Edit().texels.begin(), 20 * 10, Texel{0, 0, 0, 1});
    layer.mask.alpha = 0.2f;
    const Image picture = Graphics::Capture();
    EXPECT_EQ(picture.At(50, 10), kBlack);
    EXPECT_EQ(picture.At(50, 90), (Texel{0, 51, 0, 255}));
    // A mask of 20 texels over 100 pixels is enlarged five times, so the border at y 50 is a blend
    // between 0 and 51.
    EXPECT_THAT(picture.At(50, 50).g, testing::AllOf(testing::Gt(5), testing::Lt(46))) << "a soft edge";
}

TEST_F(Drawing, FillsAndClipsShowOnlyTheirPart) {
    using Method = Fill::Method;
    using Origin = Fill::Origin;
    // The pixels lie on either side of an edge. A fill of 0.3 from the right begins at x 70, so 75
    // is painted and 65 is not. The clip's upper edge is exclusive: 29 is inside, 30 outside.
    struct Case {
        Fill fill;
        std::optional<Rect> clip;
        glm::ivec2 shown, hidden;
    };
    for (const Case& c : std::vector<Case>{
             {{Method::horizontal, Origin::right, 0.3f}, {}, {75, 50}, {65, 50}},
             {{Method::vertical, Origin::bottom, 0.3f}, {}, {50, 25}, {50, 35}},
             {{Method::radial, Origin::top, 0.3f}, {}, {98, 98}, {90, 25}},
             {{}, Rect{{10, 20}, {30, 40}}, {29, 20}, {30, 20}},
         }) {
        const Image picture = Paint([&](Painter& painter) {
            painter.SetClip(c.clip);
            painter.DrawFilled(nullptr, Screen::Bounds(), c.fill);
        });
        EXPECT_EQ(picture.At(c.shown.x, c.shown.y), kWhite) << c.shown.x;
        EXPECT_EQ(picture.At(c.hidden.x, c.hidden.y), kBlack) << c.hidden.x;
    }
}

TEST_F(Drawing, SlicesKeepTheirBordersAndTilesRepeat) {
    // The copied Sprite shares ownership of the texture, which therefore outlives the temporary
    // SpriteRef.
    Sprite frame = *Block(kRed, 30);
    for (int y = 10; y < 20; ++y) std::fill_n(&frame.texture->Edit().At(10, y), 10, kBlue);
    frame.slice = {10, 10, 10, 10};

    // Borders stay 10 pixels wide, so the blue middle spans 10 to 90. Plain stretching would put
    // it at about 33 to 67 and leave (85, 15) red.
    Image picture = Paint([&](Painter& painter) { painter.DrawSliced(frame, Screen::Bounds(), {}, 100); });
    EXPECT_EQ(picture.At(92, 50), kRed);
    EXPECT_EQ(picture.At(85, 15), kBlue);

    picture = Paint([&](Painter& painter) { painter.DrawTiled(frame, {{0, 0}, {95, 95}}, {}, 100); });
    EXPECT_EQ(picture.At(75, 45), kBlue);
    EXPECT_EQ(picture.At(94, 45), kRed);
    EXPECT_EQ(picture.At(96, 45), kBlack);
}

TEST_F(Drawing, TextSurvivesTheGlyphAtlasFillingUpWithinAFrame) {
    const auto label = [](Painter& painter) {
        painter.DrawText(TextLayout::Of("Юg", {.size = 40, .outline = 2, .outline_color = kRed.ToColor()},
                                        Screen::Bounds()));
    };
    const Image alone = Paint(label);
    // Both colours must be there, or the comparisons below could pass with two blank pictures.
    EXPECT_GT(std::ranges::count(alone.texels, kWhite), 100);
    EXPECT_GT(std::ranges::count(alone.texels, kRed), 100);

    // The 36 large glyphs are set at y 900, off the 100-pixel screen, so they use up the atlas
    // without altering the picture. The label drawn before them must keep its own glyphs.
    const Image crowded = Paint([&](Painter& painter) {
        label(painter);
        painter.DrawText(
            TextLayout::Of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", {.size = 300}, {{0, 900}, {0, 900}}));
    });
    EXPECT_TRUE(crowded.texels == alone.texels);
    // The frame after the crowded one must also find the label's glyphs intact.
    EXPECT_TRUE(Paint(label).texels == alone.texels);
}

}  // namespace
}  // namespace test
