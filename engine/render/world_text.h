#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

// Text among the sprites, in a box centred on its object. Lengths are local units.
class WorldText final : public Renderer {
public:
    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    void Describe(Schema& schema) override;

    std::string text;
    TextStyle style{.size = 0.5f};
    Vec2 box{0};  // without a width the text does not wrap

private:
    TextLayout Layout() const;
};

}  // namespace engine
