/*
 * Registers the dialog's components under the names given here and marks RateMeOffer as a scene
 * offer, which ties the rating dialog into scene transitions.
 */
#include "framework/tools/rating/register.h"

#include "framework/tools/rating/rate_me_offer.h"
#include "framework/tools/rating/rate_me_widgets.h"

namespace Jov {

void RegisterRating() {
    using namespace RateMePlugin;
    Registry::AddComponent<PanelScript>("PanelScript");
    Registry::AddComponent<StarScript>("StarScript");
    Registry::AddComponent<RateButtonScript>("RateButtonScript");
    Registry::AddComponent<CloseButton>("CloseButton");
    Registry::AddComponent<TextScript>("TextScript");
    SceneManagement::InitializeSceneOfferAttribute::Mark<RateMeOffer>();
}

}  // namespace Jov
