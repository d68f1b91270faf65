/*
 * Checks how the masks turn touches into erased area, a fade and events. Each test builds a
 * camera, a dirt layer and one mask, starts the mask and touches the layer in world coordinates.
 * Frames have to run between a touch and its check. Progress is read as a share of the layer, and
 * the visible result from the mask of the dirt's renderer.
 */
#include "game/stations/shared/touch_masks.h"
#include "tests/support/touch.h"

namespace test {
namespace {

using namespace game;

// The layer covers x and y from -2 to 2.
template <class Mask>
Mask& BuildLayer(const std::string& component, const std::string& scale = "10") {
    // The placeholders take the scale first and the component second, the reverse of the
    // parameters. The component has to be the type given as Mask, since At looks for that one.
    Build(fmt::format(R"(
- {{name: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {{}}}}
- {{name: Dirt, scale: {}, SpriteRenderer: {{sprite: "fx/brushes:round_40"}}}}
- {{name: Mask, {}: {{dust: Dirt, eraser_material: "fx/brushes:round_28"}}}}
)",
                      scale, component));
    RunFrames();
    return At<Mask>("Mask");
}

void Dab(Vec2 world) {
    Press(Spot::InWorld(world));
    RunFrames(2);
    Release();
}

void ScrubAllOver() {
    for (float y = -1.8f; y < 2; y += 0.6f) Drag(Spot::InWorld({-1.9f, y}), Spot::InWorld({1.9f, y}));
}

SpriteMask& Layer() {
    return At<SpriteRenderer>("Dirt").mask;
}

TEST(CoverageMask, StampsOnlyInsideTheLayerAndWhileSwitchedOn) {
    auto& mask = BuildLayer<MaskCarWash>("MaskCarWash");
    mask.StartMask();
    Dab({0, 0});
    mask.Switch(true);
    // A radius of 14 texels is about 0.5 units here, so a disc around this point would overlap the
    // edge; the place of the pointer decides, not the overlap.
    Dab({2.1f, 0});
    EXPECT_EQ(mask.CleaningPercent(), 0);

    Dab({0, 0});
    const float whole_stamp = mask.CleaningPercent();
    // A disc of radius 14 on 110 by 110 texels: 615 / 12100, or about 0.051.
    EXPECT_NEAR(whole_stamp, 3.14f * 14 * 14 / 12100, 0.004f);
    // In the corner only about a quarter of the disc lies on the layer, hence 1.25 stamps in all.
    Dab({-1.99f, -1.99f});
    EXPECT_NEAR(mask.CleaningPercent(), whole_stamp * 1.25f, 0.003f);

    mask.Release();
    Dab({1, 1});
    EXPECT_NEAR(mask.CleaningPercent(), whole_stamp * 1.25f, 0.003f);
}

TEST(CoverageMask, FadesForASecondReportsOnceAndCanBeUsedAgain) {
    auto& mask = BuildLayer<MaskCarWash>("MaskCarWash");
    std::vector<std::string> heard;
    MaskCarWash::OnMaskStart() += {&mask, [&] { heard.push_back("start"); }};
    mask.CleaningEnd += {&mask, [&](const std::string& layer) { heard.push_back(layer); }};
    mask.type = MaskCarWash::maskType::foam;
    mask.SetPercentToShow(0.01f);
    mask.StartMask();
    mask.Switch(true);
    Dab({0, 0});
    EXPECT_TRUE(mask.IsWorking());

    mask.SetPercentToShow(mask.CleaningPercent());  // reaching it exactly is enough
    RunFrames(31);
    // About half of the one-second fade is over, yet IsImageShown already answers false.
    EXPECT_NEAR(Layer().alpha, 0.5f, 0.02f);
    EXPECT_FALSE(mask.IsImageShown());
    RunSeconds(2);
    EXPECT_EQ(Layer().alpha, 0);

    mask.StartMask();
    EXPECT_EQ(Layer().alpha, 1);
    EXPECT_EQ(mask.CleaningPercent(), 0);
    ScrubAllOver();
    EXPECT_NEAR(mask.CleaningPercent(), 0.7f, 0.02f);
    RunSeconds(1);
    EXPECT_THAT(heard, testing::ElementsAre("start", "foam", "start", "foam"));
}

TEST(CoverageMask, AMirroredLayerIsErasedUnderTheFinger) {
    BuildLayer<ExampleMask>("ExampleMask", "[-10, 10]");
    // World x -1.5 lies 0.5 of 4 units from the left, about texel 14 of 110; the negative scale
    // turns that into 110 - 14 = 96.
    Dab({-1.5f, 0});
    EXPECT_GT(Layer().texture->Pixel(96, 55).a, 0);
    EXPECT_EQ(Layer().texture->Pixel(14, 55).a, 0);
}

TEST(CoverageMask, MaskAlphaNeedsNoSwitch) {
    auto& mask = BuildLayer<MaskAlpha>("MaskAlpha");
    int ends = 0;
    mask.CleaningEnd += {&mask, [&] { ++ends; }};
    mask.StartMask();
    ScrubAllOver();
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace test
