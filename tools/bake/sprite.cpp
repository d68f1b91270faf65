/*
 * Turns each sprite node of a sheet into an image with pivot, density, slice, markers and outline.
 * Bake first settles a Frame, the box and density to draw in, which FrameOf may take from another
 * sprite. It then renders the drawn groups into that box, or reuses the picture that finding the
 * box produced, and Derive makes a silhouette or a line of it if asked. Lengths are in drawn
 * pixels or in texels, and density is texels per drawn pixel. Helpers throw plain errors, to which
 * BakeSprites adds the sprite's place.
 */
#include "tools/bake/sprite.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "tools/bake/drawing.h"

namespace bake {
namespace {

constexpr double kLineTolerance = 0.25;  // texels
constexpr double kPolygonTolerance = 2;  // drawn pixels
constexpr double kLineWidth = 8, kDash = 26, kGap = 14;
constexpr double kBorderWidth = 1.5;  // texels: the thinnest line without a break
// More steps than this from sprite to sprite count as a loop.
constexpr int kLongestChain = 16;

// Bake rejects any other data- attribute on a sprite, so a misspelt one cannot pass unseen and a
// new one must be added here.
const std::set<std::string> kAttributes = {"data-sprite", "data-pivot",   "data-box",    "data-box-of",
                                           "data-margin", "data-density", "data-size",   "data-slice",
                                           "data-from",   "data-derive",  "data-color",  "data-swap",
                                           "data-width",  "data-dash",    "data-outline"};

std::string Text(pugi::xml_node node, const char* attribute) {
    return node.attribute(attribute).value();
}

Pixel ParseColor(const std::string& text) {
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw std::runtime_error("needs a colour as #RRGGBB, not " + text);
    }
    const int rgb = std::stoi(text.substr(1), nullptr, 16);
    // Blue comes first: #FF8000 gives {0, 128, 255, 255}.
    return {std::uint8_t(rgb), std::uint8_t(rgb >> 8), std::uint8_t(rgb >> 16), 255};
}

std::map<std::string, std::string> ColorSwaps(pugi::xml_node node) {
    std::map<std::string, std::string> swaps;
    for (const std::string& pair : Words(Text(node, "data-swap"))) {
        const std::string from = pair.substr(0, pair.find('=')), to = pair.substr(pair.find('=') + 1);
        // Called only to throw on a malformed colour; the swap keeps the texts as written.
        ParseColor(from);
        ParseColor(to);
        swaps[from] = to;
    }
    return swaps;
}

void Tint(Image& image, Pixel color) {
    // Adding 127 rounds to the nearest step: 200 times 128 gives 100, and 255 leaves a value as it
    // was.
    const auto times = [](int a, int b) { return std::uint8_t((a * b + 127) / 255); };
    for (Pixel& p : image.pixels) p = {times(p.b, color.b), times(p.g, color.g), times(p.r, color.r), p.a};
}

// White in premultiplied form, so that a later Tint can give it any colour. With `hard` no
// half-clear texels remain: alpha 127 becomes 0 and 128 becomes 255.
Image Silhouette(Image image, bool hard) {
    for (Pixel& pixel : image.pixels) {
        const std::uint8_t alpha = !hard ? pixel.a : pixel.a < 128 ? 0 : 255;
        pixel = {alpha, alpha, alpha, alpha};
    }
    return image;
}

// The border's width is in texels already. The other widths and dashes are in drawn pixels and
// scale with density: at 0.5 the default line of 8 becomes 4 texels wide, with dashes of 13 and
// gaps of 7.
Pen PenFor(const std::string& line, pugi::xml_node node, double density) {
    if (line == "border") return {.width = kBorderWidth, .smooth = false};
    const double width = Number(node, "data-width", kLineWidth) * density;
    if (line == "contour") return {.width = width};
    if (line != "cut-line") throw std::runtime_error("has an unknown data-derive: " + line);
    const auto dashes =
        node.attribute("data-dash") ? Numbers(node, "data-dash", 2) : std::vector{kDash, kGap};
    return {.width = width, .dash = dashes[0] * density, .gap = dashes[1] * density};
}

// The colour is applied last, and also without data-derive, where it tints the picture itself.
Image Derive(Image image, pugi::xml_node node, double density) {
    const std::string kind = Text(node, "data-derive");
    if (kind == "silhouette") {
        image = Silhouette(std::move(image), node.attribute("data-size"));
    } else if (!kind.empty()) {
        image = DrawOutline(TraceOutline(image, kLineTolerance), image.size, PenFor(kind, node, density));
    }
    if (node.attribute("data-color")) Tint(image, ParseColor(Text(node, "data-color")));
    return image;
}

// A clear texel round the picture keeps its edge smooth when it is turned. A side that is drawn from
// end to end gets none, since it is likely to meet another picture.
Drawing::Trimmed WithClearRim(const Drawing::Trimmed& trimmed, double density) {
    const Image& image = trimmed.image;
    // Walks along one side; passing its end without meeting a clear texel means that it is drawn
    // throughout.
    const auto rim = [&](Texels at, Texels step) {
        while (image.Alpha(at) > 0) at += step;
        return image.Contains(at) ? 1 : 0;
    };
    const Texels last = image.size - 1, down{0, 1}, right{1, 0};
    const Texels before{rim({0, 0}, down), rim({0, 0}, right)};
    const Texels after{rim({last.x, 0}, down), rim({0, last.y}, right)};
    return {
        Crop(image, {-before, image.size + after}),
        {trimmed.box.corner - Point(before) / density, trimmed.box.size + Point(before + after) / density}};
}

// Where a sprite's texels lie in its own coordinates.
struct Frame {
    Box box;
    double density = 1;
    bool centered = false;
    std::optional<Image> rendered;  // where finding the box has already drawn just that
};

class SpriteBaker {
public:
    explicit SpriteBaker(const Sheet& sheet) : sheet_(sheet) {}

    Sprite Bake(pugi::xml_node node) const {
        for (const auto attribute : node.attributes()) {
            const std::string name = attribute.name();
            if (name.starts_with("data-") && !kAttributes.contains(name))
                sheet_.Fail(node, "has an unknown " + name);
        }
        Frame frame = FrameOf(node);
        const auto exact = Numbers(node, "data-size", 2);
        const Texels size =
            exact.empty() ? glm::round(frame.box.size * frame.density) : Point(exact[0], exact[1]);
        // Drawn pixels per texel on each axis. As the size is whole or forced by data-size, this
        // can differ from 1 / density: a box 10.4 wide at density 1 gets 10 texels of 1.04.
        const Point texel = frame.box.size / Point(size);
        // The ready picture was drawn at the frame's density, so a forced size needs a new one.
        const Image picture =
            frame.rendered && exact.empty() ? *frame.rendered : DrawingOf(node).Render(frame.box, size);
        if (DrawnRegion(picture).IsEmpty()) sheet_.Fail(node, "is empty");

        const Point pivot = frame.centered ? frame.box.corner + frame.box.size / 2.0 : Point(0);
        Sprite sprite{.name = Text(node, "data-sprite"),
                      .image = Derive(picture, node, frame.density),
                      .pivot = (pivot - frame.box.corner) / texel,
                      .density = exact.empty() ? frame.density : 1 / texel.x,
                      .slice = Numbers(node, "data-slice", 4)};
        for (double& border : sprite.slice) border *= sprite.density;
        for (const auto group : Groups(node)) {
            for (const auto& [name, point] : Markers(group)) sprite.markers[name] = point - pivot;
        }
        if (node.attribute("data-outline").as_bool()) {
            // Traced on the picture as it was before Derive, then brought from texels to drawn
            // pixels from the pivot.
            sprite.outline = TraceOutline(picture, kPolygonTolerance * sprite.density);
            for (Point& corner : sprite.outline) corner = (corner - sprite.pivot) * texel;
        }
        return sprite;
    }

private:
    std::vector<pugi::xml_node> Named(pugi::xml_node node, const char* attribute) const {
        std::vector<pugi::xml_node> sprites;
        for (const std::string& name : Words(Text(node, attribute))) {
            sprites.push_back(sheet_.FindSprite(name));
            if (!sprites.back()) sheet_.Fail(node, "names an unknown sprite: " + name);
        }
        return sprites;
    }

    // The drawn groups that it shows.
    std::vector<pugi::xml_node> Groups(pugi::xml_node node) const {
        const auto sources = Named(node, "data-from");
        for (const auto source : sources) {
            if (source.attribute("data-from")) sheet_.Fail(node, "must be derived from drawn sprites");
        }
        return sources.empty() ? std::vector{node} : sources;
    }

    Drawing DrawingOf(pugi::xml_node node) const {
        Drawing drawing(sheet_, Groups(node));
        drawing.SwapColors(ColorSwaps(node));
        return drawing;
    }

    // The sprite whose frame it shares, if any.
    pugi::xml_node FrameGiver(pugi::xml_node node) const {
        // data-box-of goes before data-from. Of several sources no single one can give the frame,
        // so the node then finds its own.
        const auto givers = Named(node, node.attribute("data-box-of") ? "data-box-of" : "data-from");
        return givers.size() == 1 ? givers[0] : pugi::xml_node();
    }

    // Density, centring and box come from the giver, and each can be overridden here. The box is
    // the node's own data-box, else the giver's, else that of the trimmed drawing; a margin then
    // grows whichever it is.
    Frame FrameOf(pugi::xml_node node, int depth = 0) const {
        if (depth > kLongestChain) sheet_.Fail(node, "takes its box from itself");
        const auto giver = FrameGiver(node);
        Frame frame = giver ? FrameOf(giver, depth + 1) : Frame{};
        // The giver's picture may show other groups or colours.
        frame.rendered.reset();
        frame.density = Number(node, "data-density", frame.density);
        if (frame.density <= 0) sheet_.Fail(node, "needs a density above 0");
        if (node.attribute("data-pivot")) frame.centered = Text(node, "data-pivot") == "center";

        if (const auto box = Numbers(node, "data-box", 4); !box.empty()) {
            frame.box = {{box[0], box[1]}, {box[2], box[3]}};
        } else if (!giver) {
            auto trimmed = DrawingOf(node).RenderTrimmed(frame.density);
            if (!node.attribute("data-slice")) trimmed = WithClearRim(trimmed, frame.density);
            frame.box = trimmed.box;
            frame.rendered = std::move(trimmed.image);
        }
        if (const double margin = Number(node, "data-margin", 0); margin != 0) {
            // The margin is rounded up to whole texels, which keeps the texel grid in place: 3 at
            // density 0.5 is 1.5 texels, so 2, or 4 drawn pixels.
            frame.box = frame.box.Grown(Point(std::ceil(margin * frame.density) / frame.density));
            frame.rendered.reset();
        }
        return frame;
    }

    const Sheet& sheet_;
};

}  // namespace

std::vector<Sprite> BakeSprites(const Sheet& sheet) {
    std::vector<Sprite> sprites;
    for (const auto node : sheet.Sprites()) {
        try {
            sprites.push_back(SpriteBaker(sheet).Bake(node));
        } catch (const SheetError&) {
            // This one already names its file and line; the handler below would add them a second
            // time.
            throw;
        } catch (const std::exception& error) {
            sheet.Fail(node, error.what());
        }
    }
    return sprites;
}

}  // namespace bake
