#pragma once

#include "engine/render/painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// What a canvas draws in an object's rectangle. One to an object.
class Graphic : public Component {
public:
    UiRect& Rectangle() const { return UiRect::Of(Owner()); }
    // The painter is set to the object's coordinates.
    virtual void Paint(Painter& painter, const Rect& area, Color tint) = 0;

    void Describe(Schema& schema) override;

    Color color;
    bool touchable = true;  // takes touches and keeps them from what lies behind, even when clear
    Vec2 touch_padding{0};  // added to each side of the touch area

protected:
    void OnLoaded() override { Rectangle(); }
    void OnCreate() override { Rectangle(); }
};

// A sprite, or without one a plain colour. The running ones are in their Roster.
class UiImage final : public Graphic {
public:
    NESTED_ENUM(Mode, stretched, sliced, tiled, filled);

    void Paint(Painter& painter, const Rect& area, Color tint) override;
    void Describe(Schema& schema) override;

    SpriteRef sprite;
    Mode mode = Mode::stretched;
    Fill fill;  // for Mode::filled
    bool keep_aspect = false;
    float border_scale = 1;  // of slices and tiles

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Not touchable unless asked.
class UiText final : public Graphic {
public:
    UiText() { touchable = false; }

    void Paint(Painter& painter, const Rect& area, Color tint) override;
    void Describe(Schema& schema) override;

    std::string text;
    TextStyle style;         // its colour is not used: set `color`
    bool rich_text = false;  // <b> and </b> are markup, which the bold fonts have no use for

private:
    struct Painted {
        std::string text;
        TextStyle style;
        Rect area;
        bool operator==(const Painted&) const = default;
    };
    std::optional<Painted> painted_;
    TextLayout layout_;
};

}  // namespace engine
