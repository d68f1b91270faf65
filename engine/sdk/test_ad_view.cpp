#include "engine/sdk/test_ad_view.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::Advertising::TestAdView {
namespace {

constexpr int kStripOrder = 1'000'000;
constexpr int kCoverOrder = kStripOrder + 1;
constexpr Color kPanelColor = Color::FromBytes(52, 62, 84);

Object& CreateCanvas(Object& parent, std::string name, int order) {
    Object& object = Object::Create(std::move(name), &parent);
    Canvas& canvas = object.Add<Canvas>();
    canvas.scaling = Canvas::Scaling::pixels;
    canvas.order = order;
    // The scaling set above takes effect only when the canvas is fitted, which would otherwise
    // wait for its next regular fit.
    canvas.Fit();
    return object;
}

UiRect& AddPanel(Object& canvas, const std::string& caption, float text_size) {
    Object& panel = Object::Create("Panel", &canvas);
    panel.Add<UiImage>().color = kPanelColor;

    UiText& label = Object::Create("Caption", &panel).Add<UiText>();
    label.text = caption;
    label.style.size = text_size;
    label.Rectangle().Stretch();
    return UiRect::Of(panel);
}

}  // namespace

Object& CreateCover(Object& parent, const std::string& caption) {
    Object& cover = CreateCanvas(parent, "TestAdCover", kCoverOrder);
    AddPanel(cover, "TEST ADVERTISEMENT\n" + caption, Screen::Size().y / 12).Stretch();
    return cover;
}

Object& CreateStrip(Object& parent, Vec2 size, Vec2 anchor) {
    Object& strip = CreateCanvas(parent, "TestAdStrip", kStripOrder);
    UiRect& panel = AddPanel(strip, "TEST BANNER", size.y / 2);
    // Equal anchors keep the panel's size fixed, and the pivot on the same point keeps it on the
    // screen: {0.5, 0} centres it along the bottom edge.
    panel.SetAnchors(anchor, anchor);
    panel.SetPivot(anchor);
    panel.SetSize(size);
    panel.SetAnchoredPosition({0, 0});
    return strip;
}

}  // namespace engine::Advertising::TestAdView
