#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

// For testers' tools: widgets that are declared anew in every frame and drawn over everything. They
// read the pointer themselves and keep no touch from the game.
class ImmediateOverlay : public Renderer {
public:
    // Screen pixels from the TOP left.
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
    };

    ImmediateOverlay();

    // The texts of the latest frame without their tags, in the order of declaring.
    std::vector<std::string> Texts() const;

    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    bool IsOverlay() const override { return true; }

protected:
    // Once a frame, picture or not, from OnLateUpdate: an override of that calls this class's too.
    virtual void OnImmediate() = 0;
    void OnLateUpdate() override;

    // The text may hold <b> and <color=red> or <color=orange> with their closing tags.
    void Label(Box box, const std::string& text);
    bool PushButton(Box box, const std::string& text);  // true when clicked
    float HorizontalSlider(Box box, float value, float min, float max);
    // Until EndScroll, boxes count from the top of a content that is dragged up and down in `view`.
    // Gives the new distance scrolled.
    float BeginScroll(Box view, float scrolled, float content_height);
    void EndScroll();
    float LineHeight() const;

    float font_size = 20;

private:
    struct Item {
        Rect rect;
        Color background;
        std::string text;
        bool centered = false;
        std::optional<Rect> clip;
    };

    Rect OnScreen(Box box) const;
    void DrawText(Painter& painter, const Item& item) const;

    std::vector<Item> items_;
    std::optional<Rect> clip_;
    Vec2 origin_{0};
    Vec2 press_position_{-1}, pointer_{0}, pointer_step_{0};
};

}  // namespace engine
