/*
 * Puts the rating scene into a scene transition: OnShow subscribes to the module and marks the
 * dialog as shown, and the close event unsubscribes and completes the offer.
 */
#include "framework/tools/rating/rate_me_offer.h"

#include "framework/scenes/scenes.h"
#include "framework/tools/rating/rate_me_module.h"

namespace RateMePlugin {

using namespace Jov;

bool RataMeBaseOffer::IsEmpty() {
    return !RateMeModule::IsSupported() || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    RateMeModule::OnCloseDialogue() += {this, &RataMeBaseOffer::OnCloseDialog};
    // Forced, so the online check and the interval are passed over; the answer limits still hold
    // through CanBeShown. The offer's scene brings the dialog, hence load_scene.
    RateMeModule::ShowDialogue(true, true, true);
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog(bool) {
    RateMeModule::OnCloseDialogue() -= {this, &RataMeBaseOffer::OnCloseDialog};
    OnComplete();
}

RateMeOffer::RateMeOffer() : rate_me_after_end{NameOf(Scenes::Painting), NameOf(Scenes::Tuning)} {}

std::string RateMeOffer::OfferScene() const {
    return NameOf(Scenes::RateMeScene);
}

}  // namespace RateMePlugin
