#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/image.h"

namespace preview {

// Objects side by side, each in a captioned cell, drawn by the engine.
class ContactSheet {
public:
    struct Layout {
        int columns = 6;
        int width = 1800;  // pixels
        // One scale and origin for all cells, so that movement shows; otherwise each is fitted alone.
        bool common_frame = false;
        engine::Color background;
    };

    // The object that stands in a new cell. Put the subject on or below it.
    engine::Object& AddCell(std::string caption);
    engine::Image Draw(const Layout& layout);

private:
    struct Cell {
        engine::Handle<engine::Object> object;
        std::string caption;
    };

    std::vector<Cell> cells_;
};

}  // namespace preview
