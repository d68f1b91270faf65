/*
 * Bakes small SVG sheets and checks the resulting pixels, pivots, markers, outlines and error
 * messages, then packs generated images into an atlas and decodes them again. Bake wraps a
 * fragment in a root element with a red fill, so shapes without a fill of their own come out as
 * kRed. Decode turns a packed image back into pixels that can be compared with the source.
 */
#include <SDL_image.h>

#include "tests/support/support.h"
#include "tools/bake/atlas.h"

namespace bake {
namespace {

using engine::Value;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed{.r = 255, .a = 255};

std::vector<Sprite> Bake(const std::string& content) {
    return BakeSprites(
        Sheet("<svg xmlns='http://www.w3.org/2000/svg' fill='#FF0000'>\n" + content + "</svg>", "a.svg"));
}

Image Decode(const std::string& qoi) {
    // The final 1 makes SDL_image close the memory stream itself. The surface stays ours until
    // SDL_FreeSurface.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(qoi.data(), static_cast<int>(qoi.size())), 1);
    Image image({loaded->w, loaded->h});
    SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                      SDL_PIXELFORMAT_BGRA32, image.pixels.data(), loaded->w * 4);
    SDL_FreeSurface(loaded);
    return image;
}

// Faintly covered edge pixels count too, so the tests compare these counts with computed areas
// within a tolerance.
int CountDrawn(const Image& image) {
    return static_cast<int>(std::ranges::count_if(image.pixels, [](Pixel pixel) { return pixel.a > 0; }));
}

TEST(Bake, TrimsToWhatShowsAndKeepsTheOriginAsPivot) {
    const auto sprites = Bake(R"svg(
        <clipPath id="clip"><rect x="-10" y="-30" width="40" height="20"/></clipPath>
        <filter id="blur" x="-9" y="-9" width="19" height="19"><feGaussianBlur stdDeviation="10"/></filter>
        <g data-sprite="clipped" data-density="2" transform="translate(700 900)">
          <rect id="wide" x="-900" y="-900" width="1800" height="1800" clip-path="url(#clip)"/>
          <g transform="translate(100 0) rotate(90)"><circle data-marker="tip" cx="5" r="4"/></g>
        </g>
        <g data-sprite="centred" data-pivot="center"><use href="#wide"/><circle data-marker="origin"/></g>
        <g data-sprite="glow"><rect width="20" height="20" filter="url(#blur)"/></g>)svg");
    // The clip leaves 40 by 20 units, which density 2 makes 80 by 40 texels. The origin lies 10
    // units right of the clip's left edge and 30 below its top, hence the pivot (20, 60), outside
    // the image. The sprite's own translation drops out.
    EXPECT_EQ(sprites[0].image.size, Texels(80, 40));
    EXPECT_EQ(sprites[0].image.pixels, std::vector(80 * 40, kRed));
    EXPECT_EQ(sprites[0].pivot, Point(20, 60));
    // Markers stay in drawing units whatever the density: (5, 0) turned by 90 degrees is (0, 5),
    // and moved by 100 it is (100, 5).
    EXPECT_LT(glm::distance(sprites[0].markers.at("tip"), Point(100, 5)), 1e-9);
    EXPECT_EQ(sprites[1].pivot, Point(20, 10));
    // The clip's middle is (10, -20), so the origin seen from a centred pivot is (-10, 20).
    EXPECT_EQ(sprites[1].markers.at("origin"), Point(-10, 20));
    // The blur spreads a square of 20 units far past its edges, and trimming must keep that faint
    // rim.
    EXPECT_GT(sprites[2].image.size.x, 55);
}

TEST(Bake, NamesFileLineAndSpriteOfAFault) {
    // A box alone does not make a sprite non-empty, nor does a shape inside defs, which SVG does
    // not draw. For nesting, the inner sprite is the one named.
    const std::pair<std::string, std::string> cases[] = {
        {"<g data-sprite='a'/>", "is empty"},
        {"<g data-sprite='a' data-box='0 0 9 9'/>", "is empty"},
        {"<defs><g data-sprite='a'><circle r='5'/></g></defs>", "is empty"},
        {"<g data-sprite='a'/><g data-sprite='a'/>", "is a duplicate"},
        {"<g data-sprite='b'><g data-sprite='a'/></g>", "is nested"},
        {"<g data-sprite='a'><use href='#gone'/></g>", "refers to a missing #gone"},
        {"<g data-sprite='a' data-from='b'/>", "names an unknown sprite"},
        {"<g data-sprite='a' data-box-of='a'/>", "takes its box from itself"},
        {"<g data-sprite='a' data-pivto='center'/>", "has an unknown data-pivto"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Bake(fault.first); },
                    ThrowsMessage<SheetError>(HasSubstr("a.svg:2: error: sprite 'a' " + fault.second)));
    }
}

TEST(Bake, DerivedSpritesAgreeWithTheirDrawing) {
    const auto sprites = Bake(R"(
        <g data-sprite="disc" data-outline="true"><circle cx="30" r="100" fill="#00ff00"/></g>
        <g data-sprite="mask" data-from="disc" data-derive="silhouette" data-size="110 110"/>
        <g data-sprite="border" data-from="disc" data-derive="border" data-margin="9"/>
        <g data-sprite="contour" data-from="disc" data-derive="contour" data-margin="9"/>
        <g data-sprite="cut" data-from="disc" data-derive="cut-line" data-margin="9"/>
        <g data-sprite="red" data-from="disc" data-swap="#00FF00=#FFFF00" data-color="#FF00FF"/>)");
    const Sprite &mask = sprites[1], &border = sprites[2], &contour = sprites[3], &cut = sprites[4];
    for (const Point& corner : sprites[0].outline) EXPECT_NEAR(glm::distance(corner, Point(30, 0)), 100, 0.5);
    // The upper bound shows that the outline is simplified, while the check above holds its
    // corners within half a unit of the circle.
    EXPECT_THAT(sprites[0].outline.size(), testing::AllOf(testing::Gt(8), testing::Lt(40)));
    EXPECT_EQ(mask.image.size, Texels(110, 110));
    // A disc fills about 0.785 of its square; 0.77 of 12100 pixels is 9317, with 100 allowed
    // either way.
    EXPECT_NEAR(CountDrawn(mask.image), 110 * 110 * 0.77, 100);

    EXPECT_EQ(border.image.size, cut.image.size);
    EXPECT_EQ(border.pivot, sprites[0].pivot + 9.0);
    // The circle is about 628 units round, so 942 pixels amount to a line about 1.5 pixels wide.
    EXPECT_NEAR(CountDrawn(border.image), 628 * 1.5, 60);
    for (std::size_t i = 0; i < border.image.pixels.size(); ++i) {
        ASSERT_LE(border.image.pixels[i].a, contour.image.pixels[i].a);
    }
    EXPECT_NEAR(CountDrawn(cut.image), CountDrawn(contour.image) * 0.63, 300);
    // The swap comes before the tint: green becomes yellow, and yellow times magenta leaves red.
    // Tinting first would turn the green black, with nothing left to swap.
    EXPECT_EQ((sprites[5].image[{100, 100}]), kRed);
}

TEST(Bake, EverySpriteComesBackFromTheAtlas) {
    std::vector<Sprite> sprites;
    engine::Dice dice(1);
    for (int i = 0; i < 8; ++i) {
        Image image(i == 0 ? Texels(2500, 8) : Texels(dice.Range(1, 600), dice.Range(1, 600)));
        int shade = 0;
        for (Pixel& pixel : image.pixels) {
            // The shade holds until a draw gives zero, so the images have runs of equal pixels as
            // well as jumps.
            shade += dice.Range(0, 4) == 0 ? dice.Range(-40, 40) : 0;
            // Shades from 0 to 255 give alpha 0, while -1 gives 255, so colours under full
            // transparency must survive as well.
            pixel = {std::uint8_t(shade), std::uint8_t(shade), std::uint8_t(shade + i),
                     std::uint8_t(shade >> 8)};
        }
        sprites.push_back({.name = std::to_string(i), .image = image});
    }
    const Files files = BuildAtlas(sprites, "ui/kit");
    const Value index = Value::Parse(files.at("atlases/ui/kit.yaml"), "index");
    for (const Sprite& sprite : sprites) {
        // The index gives an offset and a length, and that slice of the atlas decodes as an image
        // by itself.
        const auto [first, count] = index.At(sprite.name).At("bytes").As<std::array<int, 2>>();
        EXPECT_TRUE(Decode(files.at("atlases/ui/kit.atlas").substr(first, count)).pixels ==
                    sprite.image.pixels)
            << sprite.name;
    }
}

}  // namespace
}  // namespace bake
