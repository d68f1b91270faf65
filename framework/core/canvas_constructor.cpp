/*
 * Builds interface objects out of nested helpers: AddObject creates a named child and gives its
 * rectangle, and the other builders put components on that object and return the part the caller
 * goes on with. Texts, including the labels of buttons, toggles and input fields, pass through the
 * longer AddText, so their font and sizes are set in one place. A window's constructor makes a
 * stretched rectangle, whose `baseTran` then serves as the parent for further pieces.
 */
#include "framework/core/canvas_constructor.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace Jov {
namespace {

constexpr Vec2 kReferenceSize{800, 600};
constexpr float kSmallestText = 10;
constexpr float kLargestText = 40;
constexpr Color kButtonColor = Color::FromBytes(255, 255, 255, 175);
constexpr Color kTrackColor{0.8f, 0.8f, 0.8f};
constexpr Color kOnColor = Color::FromBytes(150, 220, 160);
constexpr Color kOffColor = Color::FromBytes(215, 160, 160);

// The font is looked up by name at the first call and the pointer is kept for the rest of the run,
// even if it is null.
const Font* defaultFont() {
    static const Font* const font = Font::Find("Andika-Bold");
    return font;
}

UiRect& AddLayout(std::string name, UiRect& parent, LayoutGroup::Flow flow) {
    UiRect& rect = CanvasConstructor::AddObject(std::move(name), parent.Owner());
    auto& layout = rect.Owner().Add<LayoutGroup>();
    layout.flow = flow;
    layout.spacing = 7;
    layout.padding = 3;
    layout.share_space = true;
    return rect;
}

// The anchors are the parent's corners, (0, 0) and (1, 1), and the added height is 0, so the label
// covers its parent and follows its size.
UiText& AddLabel(UiRect& parent, std::string label) {
    UiText& text = CanvasConstructor::AddText(parent, Vec2(0), Vec2(1), 0);
    text.text = std::move(label);
    return text;
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    // On gives anchors from 0 to 0.5 across, off from 0.5 to 1. The flag is built with a zero size
    // delta, so it fills just the half between them.
    const float left = isOn ? 0 : 0.5f;
    background->Rectangle().SetAnchors({left, 0}, {left + 0.5f, 1});
    background->color = isOn ? kOnColor : kOffColor;
    OnChangeEvent(*this, isOn);
}

// `baseObject` is read from `baseTran`, so the two fields must stay declared in that order:
// members are initialised as declared, whatever the order of this list.
CanvasConstructor::CanvasConstructor(std::string nameObj, UiRect& canvasRect)
    : baseTran(&AddObject(std::move(nameObj), canvasRect.Owner())), baseObject(&baseTran->Owner()) {
    baseTran->Stretch();
}

Canvas& CanvasConstructor::CreateCanvas(std::string nameObj, Canvas::Space render_mode) {
    auto& canvas = Object::Create(std::move(nameObj)).Add<Canvas>();
    canvas.space = render_mode;
    canvas.scaling = Canvas::Scaling::expand;
    canvas.reference_size = kReferenceSize;
    canvas.Fit();
    return canvas;
}

UiRect& CanvasConstructor::AddObject(std::string name, Object& parent) {
    return UiRect::Of(Object::Create(std::move(name), &parent));
}

UiRect& CanvasConstructor::AddObject(std::string name, UiRect& parent, UiRect::Anchors anchor, Placement rect,
                                     float pivotX, float pivotY) {
    UiRect& added = AddObject(std::move(name), parent.Owner());
    added.SetPivot({pivotX, pivotY});
    added.SetAnchors(anchor.min, anchor.max);
    added.SetAnchoredPosition(rect.position);
    added.SetSizeDelta(rect.size_delta);
    return added;
}

UiRect& CanvasConstructor::AddHorizontal(UiRect& parent) {
    return AddLayout("Horizontal", parent, LayoutGroup::Flow::row);
}

UiRect& CanvasConstructor::AddVertical(UiRect& parent) {
    return AddLayout("Vertical", parent, LayoutGroup::Flow::column);
}

// The width delta is 0, so the width comes from the anchors alone; `height` is added to whatever
// the anchors span.
UiText& CanvasConstructor::AddText(UiRect& parent, Vec2 anchor_min, Vec2 anchor_max, float height) {
    return AddText(parent, {anchor_min, anchor_max}, {.size_delta = {0, height}}, 0.5f, 0.5f);
}

UiText& CanvasConstructor::AddText(UiRect& parent, UiRect::Anchors anchor, Placement rect, float pivotX,
                                   float pivotY) {
    auto& text = AddObject("Text", parent, anchor, rect, pivotX, pivotY).Owner().Add<UiText>();
    text.color = Color::Black();
    text.rich_text = true;
    text.style.font = defaultFont();
    text.style.size = kLargestText;
    text.style.min_size = kSmallestText;
    text.style.shrink = true;
    return text;
}

Button& CanvasConstructor::AddButton(UiRect& parent, std::string label, Action click) {
    UiRect& rect = AddObject("Button", parent.Owner());
    rect.Owner().Add<UiImage>().color = kButtonColor;
    auto& button = rect.Owner().Add<Button>();
    AddLabel(rect, std::move(label));
    button.clicked += std::move(click);
    return button;
}

Toggle& CanvasConstructor::AddToggle(UiRect& parent, std::string label, bool isOn,
                                     Callback<ChangeToggle&, bool> onChange) {
    UiRect& rect = AddObject("Toggle", parent.Owner());
    rect.Owner().Add<UiImage>().color = kTrackColor;
    auto& toggle = rect.Owner().Add<Toggle>();
    toggle.feedback = false;
    // The state is set before `changed` has its listener here, so the painter is called by hand
    // below, once the flag and label exist. `onChange` joins after that call, which is what keeps
    // the first state from it.
    toggle.SetOn(isOn);

    auto& flag = AddObject("Flag", rect, {}, {}, 0.5f, 0.5f).Owner().Add<UiImage>();
    auto& painter = rect.Owner().Add<ChangeToggle>(flag, AddLabel(rect, std::move(label)), toggle);
    toggle.changed += {&painter, &ChangeToggle::OnChange};
    painter.OnChange(isOn);
    painter.OnChangeEvent += std::move(onChange);
    return toggle;
}

UiRect& CanvasConstructor::AddRectView(UiRect& parent, float contentHeight, Handle<UiRect>& viewTran) {
    viewTran = &AddObject("RectView", parent.Owner());
    viewTran->SetPivot({0.5f, 1});
    // Anchors and pivot all lie on the view's top edge, so the height extends downwards: with
    // `contentHeight` 900 the lower edge starts 900 units below the top of the view.
    UiRect& content =
        AddObject("Content", *viewTran, {{0, 1}, {1, 1}}, {.size_delta = {0, contentHeight}}, 0.5f, 1);

    Object& view = viewTran->Owner();
    auto& scroll = view.Add<ScrollView>();
    scroll.horizontal = false;
    scroll.viewport = viewTran;
    scroll.content = &content;
    view.Add<UiImage>().color = kTrackColor.WithAlpha(0.3f);
    view.Add<UiClip>();
    return content;
}

InputField& CanvasConstructor::AddInputField(UiRect& parent) {
    UiRect& rect = AddObject("InputField", parent.Owner());
    rect.Owner().Add<UiImage>();
    auto& field = rect.Owner().Add<InputField>();
    field.label = &AddLabel(rect, "");
    // AddText switches markup on; here it goes off again, so that typed tags stay plain
    // characters.
    field.label->rich_text = false;
    return field;
}

}  // namespace Jov
