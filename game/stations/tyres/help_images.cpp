/*
 * Shows one outline at a time, found by its object name; an unknown name leaves all of them
 * hidden.
 */
#include "game/stations/tyres/help_images.h"

#include "game/stations/tyres/wiring.h"

namespace game {

Handle<Object> HelpImageManager::ShowImage(const std::string& name) {
    HideAllImages();
    const Handle<Object> image = Named(name);
    tyres::ShowIfAny(image, true);
    return image;
}

void HelpImageManager::HideImage(const std::string& name) {
    tyres::ShowIfAny(Named(name), false);
}

void HelpImageManager::HideAllImages() {
    for (const auto& image : images) image->SetActive(false);
}

Handle<Object> HelpImageManager::Named(const std::string& name) const {
    for (const auto& image : images) {
        // If two images share a name, the first in the list is used.
        if (image->Name() == name) return image;
    }
    return nullptr;
}

}  // namespace game
