#pragma once

#include <optional>

#include "engine/render/image.h"

namespace engine {

// Finds room for pictures on a page, one at a time.
class PageLayout {
public:
    explicit PageLayout(glm::ivec2 size) : filled_(size.x), height_(size.y) {}

    // The bottom left corner, or none if it does not fit.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    std::vector<int> filled_;  // the height taken in each column
    int height_;
};

// Of premultiplied texels. An odd side is rounded up.
Image Halved(const Image& picture);
// With its edge repeated once all round, so that filtering never meets a neighbour on the page.
Image Framed(const Image& picture);

}  // namespace engine
