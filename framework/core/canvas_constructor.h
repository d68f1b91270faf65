#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "framework/framework.h"

namespace Jov {

// Builds plain interface objects in code. A window derives from it and builds under `baseTran`.
// What is built belongs to its parent.
class CanvasConstructor {
public:
    struct Placement {
        Vec2 position{0};  // anchored
        Vec2 size_delta{0};
    };

    // Paints a built toggle, on whose object it lives: a green flag on the left, or a red one on the right.
    class ChangeToggle final : public Component {
    public:
        ChangeToggle(UiImage& flag, UiText& text, Toggle& control)
            : background(&flag), label(&text), toggle(&control) {}

        void OnChange(bool isOn);

        Handle<UiImage> background;
        Handle<UiText> label;
        Handle<Toggle> toggle;
        Event<ChangeToggle&, bool> OnChangeEvent;
    };

    // A root object whose canvas always shows at least 800 x 600 units.
    static Canvas& CreateCanvas(std::string nameObj, Canvas::Space render_mode = Canvas::Space::overlay);

    static UiRect& AddObject(std::string name, Object& parent);
    static UiRect& AddObject(std::string name, UiRect& parent, UiRect::Anchors anchor, Placement rect,
                             float pivotX, float pivotY);
    // Their children share the room equally.
    static UiRect& AddHorizontal(UiRect& parent);
    static UiRect& AddVertical(UiRect& parent);

    static UiText& AddText(UiRect& parent, Vec2 anchor_min, Vec2 anchor_max, float height);
    static UiText& AddText(UiRect& parent, UiRect::Anchors anchor, Placement rect, float pivotX,
                           float pivotY);
    static Button& AddButton(UiRect& parent, std::string label, Action click);
    // `onChange` does not hear the first state.
    static Toggle& AddToggle(UiRect& parent, std::string label, bool isOn,
                             Callback<ChangeToggle&, bool> onChange);
    // A view that scrolls up and down. Gives its content, which hangs from the top edge.
    static UiRect& AddRectView(UiRect& parent, float contentHeight, Handle<UiRect>& viewTran);
    static InputField& AddInputField(UiRect& parent);

    // Adds a rectangle that fills `canvasRect`.
    CanvasConstructor(std::string nameObj, UiRect& canvasRect);

    Handle<UiRect> baseTran;
    Handle<Object> baseObject;
};

}  // namespace Jov
