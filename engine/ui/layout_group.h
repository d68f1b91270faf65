#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Places the rectangles of its active children in a row or a column, once a frame.
class LayoutGroup final : public Component {
public:
    NESTED_ENUM(Flow, row, column);

    void Arrange();
    void Describe(Schema& schema) override;

    Flow flow = Flow::row;
    float spacing = 0;
    float padding = 0;
    UiRect::Anchors align;     // where the children gather when there is room to spare
    bool share_space = false;  // sizes the children equally to fill the rectangle
    bool fit_size = false;     // sizes the rectangle to hold the children

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
