#pragma once

#include "game/game.h"

namespace game {

// The outlines that show where a tool must go, known by their object names.
class HelpImageManager final : public Component {
public:
    // Hides the others. Gives none when no image has that name.
    Handle<Object> ShowImage(const std::string& name);
    void HideImage(const std::string& name);
    void HideAllImages();

    void Describe(Schema& schema) override { schema.Required("images", images); }

private:
    Handle<Object> Named(const std::string& name) const;

    std::vector<Handle<Object>> images;
};

}  // namespace game
