/*
 * Tests the parts of rendering whose results can be read as numbers, without capturing a picture:
 * camera mapping, visibility, sprite sheets, page layout, text, fonts and particles. Content comes
 * from temporary folders added as asset roots or from scenes built out of text. Faults in content
 * are collected as errors, which TakeErrors() hands over, so many tests check both the substitute
 * that is used and that its cause is reported once.
 */
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/page_layout.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/scene/assets.h"
#include "tests/support/support.h"

namespace test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Camera, MainIsTheRunningOneWithTheTagAndMapsTheScreen) {
    Build(R"(
      - {name: Other, Camera: {}}
      - {name: Off, tag: MainCamera, Camera: {enabled: false}}
      - {name: Main, tag: MainCamera, at: [10, 1, -10], Camera: {size: 3.6}})");
    ASSERT_EQ(Camera::Main(), &At<Camera>("Main"));
    // The view is 7.2 units high for 720 pixels, so 100 pixels are one unit. Pixel (740, 160) lies
    // 100 right of and 200 below the centre (640, 360), which gives (10 + 1, 1 - 2).
    EXPECT_LT(Distance(Camera::Main()->ScreenToWorld({740, 160}), {11, -1}), 1e-4);
    EXPECT_LT(Distance(Camera::Main()->WorldToScreen(Camera::Main()->View().max), Screen::Size()), 1e-2);
    // A 16:9 picture in a window 640 wide is 360 high. The remaining 120 rows are shared as 60
    // above and 60 below.
    EXPECT_EQ(Screen::PlaceInWindow({640, 480}), (Rect{{0, 60}, {640, 420}}));
}

TEST(Renderer, BecomesInvisibleOncePerDeparture) {
    Build("[{name: Camera, Camera: {}}, {name: Cloud, at: [50, 0], SpriteRenderer: {size: 2}}]");
    int departures = 0;
    At<SpriteRenderer>("Cloud").became_invisible += {kNoOwner, [&] { ++departures; }};
    // Starting out of sight at 50 is no departure, nor is coming back to 0. At 10.5 part of the
    // cloud is still in view, and at 10.7 it has left.
    for (const auto& [x, expected] : {std::pair{50.0f, 0}, {0, 0}, {10.5f, 0}, {10.7f, 1}, {0, 1}}) {
        At("Cloud").SetPosition(Vec2(x, 0));
        RunFrames(2);
        EXPECT_EQ(departures, expected) << x;
    }
    // The cloud stands at 0, in view, so switching it off counts as a departure too.
    At("Cloud").SetActive(false);
    RunFrames(2);
    EXPECT_EQ(departures, 2);
}

TEST(Sprite, IsReadFromItsSheetWithYUpAndFreedWithItsLastUser) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    // The bytes are offset and length within the atlas. The torn picture takes 14 bytes of header,
    // 1 of data and 8 of end mark, 23 in all, so peg starts at 23 and has 14 + 10 + 8 = 32.
    folder.Write("atlases/toy.yaml", R"(
      peg: {bytes: [23, 32], size: [1, 2], pivot: [0, 2], density: 0.5, markers: {tip: [0, -4]}}
      torn: {bytes: [0, 23], size: [1, 2], pivot: [0, 0]})");
    // The s suffix keeps the zero bytes, where a plain literal would stop at the first. In QOI the
    // byte C0 repeats one pixel, so the first picture has one of its two.
    const std::string header = "qoif\0\0\0\1\0\0\0\2\4\0"s, end = "\0\0\0\0\0\0\0\1"s;
    // A picture that ends early, then premultiplied faint red above blue.
    folder.Write("atlases/toy.atlas",
                 header + "\xC0" + end + header + "\xFF\x33\0\0\x33\xFF\0\0\xFF\xFF"s + end);

    SpriteRef peg = Sprite::Find("toy:peg");
    EXPECT_EQ(peg, Sprite::Find("toy:peg"));
    // One texel at density 0.5 is 0.02 units wide. The sheet counts y downwards, so pivot 2 of
    // height 2 is the lower edge and the bounds start at 0. For the same reason the marker's -4
    // ends up above the pivot.
    EXPECT_EQ(peg->Bounds(), (Rect{{0, 0}, {0.02f, 0.04f}}));
    EXPECT_EQ(peg->Marker("tip"), Vec2(0, 0.04f));
    // Texels come bottom row first, so blue precedes red. The stored red of 0x33 at alpha 0x33 is
    // divided by its alpha and becomes 255.
    EXPECT_THAT(peg->CopyTexels().texels, ElementsAre(Texel{0, 0, 255, 255}, Texel{255, 0, 0, 0x33}));
    // A weak pointer does not keep the texture alive, so it shows whether the lookup behind Find()
    // still holds on to it.
    const std::weak_ptr texture = peg->texture;
    peg = nullptr;
    EXPECT_TRUE(texture.expired());

    Sprite::Find("toy:torn")->CopyTexels();
    Build("[{name: A, SpriteRenderer: {sprite: 'toy:pig'}}]");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"), HasSubstr("unknown sprite 'toy:pig'")));
}

// An entry of the index that declares what no picture could be is reported once with its line, and a
// picture that is damaged within a sane size once for its atlas; either is drawn as nothing.
TEST(Sprite, AnAbsurdEntryOfTheIndexIsAFaultWithItsLine) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    folder.Write("atlases/odd.yaml", R"(huge: {bytes: [0, 30], size: [100000, 100000], pivot: [0, 0]}
flat: {bytes: [0, 30], size: [0, 5], pivot: [0, 0]}
inside_out: {bytes: [0, 30], size: [-4, -4], pivot: [0, 0]}
before: {bytes: [-5, 30], size: [2, 2], pivot: [0, 0]}
bulky: {bytes: [0, 2000000000], size: [2, 2], pivot: [0, 0]}
worded: {bytes: [0, 30], size: wide, pivot: [0, 0]}
torn: {bytes: [0, 30], size: [3000, 3000], pivot: [0, 0]}
shred: {bytes: [900, 30], size: [4, 4], pivot: [0, 0]}
pointless: {bytes: [0, 30], size: [4, 4], pivot: here})");
    folder.Write("atlases/odd.atlas", "qoif");
    // The second round asks for the same names again and must add no further errors.
    for (int round = 0; round < 2; ++round) {
        for (const char* lost : {"huge", "flat", "inside_out", "before", "bulky", "worded", "pointless"}) {
            // A faulty entry still gives a sprite, one clear texel in size, so callers have no
            // null to handle.
            const SpriteRef stand_in = Sprite::Find("odd:"s + lost);
            ASSERT_NE(stand_in, nullptr) << lost;
            EXPECT_EQ(stand_in->texture->Size(), Vec2(1, 1));
            EXPECT_EQ(stand_in->texture->Pixel(0, 0), Color::Clear());
        }
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("odd.yaml:1: a sprite has 1 to 4096 texels"),
                                          HasSubstr("odd.yaml:2: a sprite has 1 to 4096 texels"),
                                          HasSubstr("odd.yaml:3: a sprite has 1 to 4096 texels"),
                                          HasSubstr("odd.yaml:4: no picture of that size takes these bytes"),
                                          HasSubstr("odd.yaml:5: no picture of that size takes these bytes"),
                                          HasSubstr("odd.yaml:6: expected a list"),
                                          HasSubstr("odd.yaml:9: 'here' is not a number")));
    // These two entries are plausible in themselves, with sizes up to 4096, but the atlas has four
    // bytes. The fault shows when the picture is read, and both together give one report for the
    // atlas.
    EXPECT_EQ(Sprite::Find("odd:torn")->texture->Pixel(5, 5), Color::Clear());
    EXPECT_EQ(Sprite::Find("odd:shred")->texture->Pixel(1, 1), Color::Clear());
    EXPECT_THAT(TakeErrors(), ElementsAre("atlases/odd.atlas: a picture is missing or damaged"));
}

TEST(PageLayout, FillsAPageWithoutOverlap) {
    PageLayout layout({256, 256});
    // A fixed seed gives the same sizes on every run.
    Dice dice(1);
    std::vector<Rect> placed;
    for (int i = 0; i < 200; ++i) {
        const glm::ivec2 size{dice.Range(1, 60), dice.Range(1, 60)};
        const auto corner = layout.Place(size);
        // No room for one size is no reason to stop, because a smaller one may still fit.
        if (!corner) continue;
        // The cell names its last texel and not the one after it: 60 texels from 0 end at 59.
        // Neighbours that touch therefore do not count as overlapping.
        const Rect cell{*corner, *corner + size - 1};
        EXPECT_LT(std::max(cell.max.x, cell.max.y), 256);
        for (const Rect& other : placed) ASSERT_FALSE(cell.Overlaps(other));
        placed.push_back(cell);
    }
    // This catches a layout that avoids overlap by refusing nearly everything. Sizes average about
    // 30 by 30, of which the page could hold some 70.
    EXPECT_GT(placed.size(), 40);
}

TEST(Text, BreaksLinesAndShrinksWithoutSplittingWords) {
    const TextStyle style{.size = 40};
    // An empty box sets no limit, so this measures the word unbroken and gives a box that it fits
    // exactly.
    const Vec2 word = TextLayout::Of("машина", style, {}).bounds.Size();
    const Rect box{{0, 0}, word};
    // Spaces at a break or at the end take no line of their own, and a carriage return with its
    // line feed is one break, so the blank line makes three. A word too long for the box is split,
    // and empty text still has one line.
    for (const auto& [text, lines] :
         {std::pair{"машина", 1}, {"машина  машина ", 2}, {"машинами", 2}, {"a\r\n\r\nb", 3}, {"", 1}}) {
        EXPECT_EQ(TextLayout::Of(text, style, box).lines, lines) << text;
    }
    // With shrink set the same long word stays whole and the size is reduced instead. The check
    // against 0.9 of the width makes sure it is not reduced much further than needed.
    const auto shrunk = TextLayout::Of("машинами", {.size = 40, .shrink = true}, {{0, 0}, {word.x, 500}});
    EXPECT_EQ(shrunk.lines, 1);
    EXPECT_GT(shrunk.bounds.Size().x, word.x * 0.9f);
    EXPECT_NEAR(TextLayout::Of("a", {.align = TextAlign::right}, box).bounds.max.x, word.x, 1e-3);
    EXPECT_LT(Font::Default().Kerning('T', 'o'), 0);
}

// However often its texts are laid out, a damaged font is one line, and they take the default.
TEST(Text, ADamagedFontIsReportedOnceAndTheDefaultStandsIn) {
    const TemporaryFolder folder;
    Assets::AddRoot(folder.Path());
    folder.Write("fonts/Torn.ttf", "\0\1\0\0 not a font");
    Build(R"(
      - {name: Camera, Camera: {}}
      - {name: A, WorldText: {text: "AB", font: Torn}}
      - {name: B, WorldText: {text: "CD", font: Torn}}
      - {name: C, WorldText: {text: "EF", font: Lost}})");
    for (int frame = 0; frame < 3; ++frame) TextLayout::Of("AB", {.font = Font::Find("Torn")}, {});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fonts/Torn.ttf: not a font"),
                                          HasSubstr("test:5: unknown font 'Lost'")));
}

// Whoever mends a font needs to know what is wrong with it.
TEST(Font, ADamagedFileSaysWhatIsWrongWithIt) {
    const TemporaryFolder folder;
    const std::string comfortaa = *Assets::Read("fonts/Comfortaa-Bold.ttf");
    const std::string andika = *Assets::Read("fonts/Andika-Bold.ttf");
    std::string unreadable = comfortaa;
    // The first 200 bytes stay, so the file still looks like a font of full length and fails
    // later, over its tables. Inverting all bits changes each byte touched, whatever it was.
    for (std::size_t at = 200; at < unreadable.size(); at += 97) unreadable[at] ^= '\xFF';
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a font: the file is empty"},
        {comfortaa.substr(0, comfortaa.size() / 2),
         fmt::format("not a font: cut short, {} of its {} bytes", comfortaa.size() / 2, comfortaa.size())},
        {andika.substr(0, 1000),
         "not a font: cut short, 1000 of its 681007 bytes"},  // then a byte of padding
        {unreadable, "not a font: horizontal header (hhea) table missing"},
        {"<svg/>", "not a font: unknown file format"},
    };
    for (const auto& [bytes, fault] : cases) {
        folder.Write("odd.ttf", bytes);
        const std::string file = (folder.Path() / "odd.ttf").string();
        try {
            Font::Read(file);
            ADD_FAILURE() << fault;
        } catch (const ContentError& error) {
            // The whole message is compared, so the file's path must come first and nothing may
            // follow the reason.
            EXPECT_EQ(error.what(), file + ": " + fault);
        }
    }
}

// A damaged default font is one line, not one a frame; another font stands in, or else one without letters.
class DamagedDefaultFont : public testing::Test {
protected:
    // The good font is read through the asset roots, then its first half is written under the same
    // name to the fixture's root, which takes precedence. The root must have been added by then,
    // as SetUp() does. Damaging one font twice would cut the half again.
    void Damage(const std::string& font) const {
        const std::string whole = *Assets::Read("fonts/" + font + ".ttf");
        folder_.Write("fonts/" + font + ".ttf", whole.substr(0, whole.size() / 2));
    }
    // Laying out the text three times would turn an error repeated per layout into three entries.
    static float WidthOfText() {
        float width = 0;
        for (int frame = 0; frame < 3; ++frame) width = TextLayout::Of("Tom", {}, {}).bounds.Size().x;
        return width;
    }
    void SetUp() override { Assets::AddRoot(folder_.Path()); }

private:
    TemporaryFolder folder_;
};

TEST_F(DamagedDefaultFont, IsReportedOnceAndTheOtherFontStandsIn) {
    Damage("Comfortaa-Bold");
    EXPECT_GT(WidthOfText(), 0);
    EXPECT_EQ(&Font::Default(), Font::Find("Andika-Bold"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fonts/Comfortaa-Bold.ttf: not a font: cut short")));
}

TEST_F(DamagedDefaultFont, WithEveryFontDamagedTextsHaveNoLetters) {
    Damage("Comfortaa-Bold");
    Damage("Andika-Bold");
    EXPECT_EQ(WidthOfText(), 0);
    // Even with no usable font a glyph can be asked for. It comes back without coverage instead of
    // failing.
    EXPECT_TRUE(Font::Default().Rasterize('T', 32, 2).coverage.empty());
    // The order in which the two fonts are tried is left open here.
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(HasSubstr("Andika-Bold.ttf: not a font: cut short"),
                                              HasSubstr("Comfortaa-Bold.ttf: not a font: cut short")));
}

TEST(Particles, PlayWithTheirLayersDieOutAndLeaveTheGamesChanceAlone) {
    Build(R"(
      - name: Burst
        ParticleEmitter: {bursts: [{count: 5}, {time: 0.5, count: 2}]}
        children: [{name: Stream, ParticleEmitter: {loop: true, prewarm: true, rate: 30}}])");
    auto& burst = At<ParticleEmitter>("Burst");
    const auto& stream = At<ParticleEmitter>("Burst/Stream");
    Random::Seed(1);
    burst.Play();
    // Prewarmed, the stream is full at once: a rate of 30 a second and about 30 alive means a life
    // of one second.
    EXPECT_NEAR(stream.ParticleCount(), 30, 1);
    RunSeconds(0.8f);
    // At 0.8 s the five from the start and the two from 0.5 s are all alive. The last two die at
    // 1.5 s, so at 1.6 s the burst is over.
    EXPECT_EQ(burst.ParticleCount(), 7);
    RunSeconds(0.8f);
    EXPECT_FALSE(burst.IsPlaying());
    // Stopping the parent reaches the stream as well, although the burst has already ended. Half a
    // second later half of the stream's particles have outlived their second, which leaves about
    // 15.
    burst.Stop();
    RunSeconds(0.5f);
    EXPECT_NEAR(stream.ParticleCount(), 15, 1);
    // The shared generator was seeded with 1 and must still give its first number, as a fresh
    // Dice(1) does. Had the particles drawn from it, this would be a later one.
    EXPECT_EQ(Random::Fraction(), Dice(1).Fraction());
}

TEST(Particles, FlyInTheirOwnSpaceAndFallDownTheScreen) {
    Build(R"([{name: Jet, angle: -90, ParticleEmitter:
               {play_on_enable: true, bursts: [{count: 1}], life: 5, spread: 0, speed: 3, gravity: 2}}])");
    auto& jet = At<ParticleEmitter>("Jet");
    // The particle is now one second old. An angle of -90 turns its upward flight to the right, so
    // speed 3 takes it to x 3, while gravity 2 pulls it down by 2 / 2 = 1 on screen, unaffected by
    // the turn.
    RunFrames(61);
    // In world space a particle already in flight does not follow its emitter, so it stays at x 3.
    At("Jet").Move({10, 0});
    EXPECT_LT(Distance(jet.Bounds().Center(), {3, -1}), 1e-3);
    // In local space the same particle is placed from the emitter, now at x 10, which gives 13.
    // Its fall still points down the screen.
    jet.space = ParticleEmitter::Space::local;
    EXPECT_LT(Distance(jet.Bounds().Center(), {13, -1}), 1e-3);
}

}  // namespace
}  // namespace test
