// The scene loader's offers, and the two scene names that they decide.
#include "framework/scenes/scene_loader_base.h"

namespace Jov::SceneManagement {
namespace {

using Loader = SceneLoaderBase;
using OfferList = std::vector<std::shared_ptr<ISceneOffer>>;

// Unset until first needed, which differs from set but empty: removal and the previous-scene check
// then do nothing with it instead of creating the offers.
std::optional<OfferList> offers_list;  // by ascending priority
// The scene that a redirecting offer displaced, or empty.
std::string suspended_scene;
std::string previous_scene = Loader::none_scene;

void LogOffer(const std::string& message, const ISceneOffer& offer) {
    Loader::LogMessage(message + Log::ShortTypeName(typeid(offer)) + ":" + offer.OfferScene());
}

bool IsRegistered(const std::shared_ptr<ISceneOffer>& offer) {
    return std::ranges::count(*offers_list, offer) > 0;
}

void Insert(std::shared_ptr<ISceneOffer> offer) {
    // Goes behind offers of equal priority. As offers are asked from the back, the newest among
    // equals comes first: a third offer of 40 is asked before the two already there.
    const auto place = std::ranges::upper_bound(*offers_list, offer->priority(), {}, &ISceneOffer::priority);
    offers_list->insert(place, std::move(offer));
}

OfferReply Ask(const std::shared_ptr<ISceneOffer>& offer, const std::string& current,
               const std::string& target) {
    // An offer that throws keeps this reply, so the next one still gets its turn.
    OfferReply reply = OfferReply::Skipped;
    Utils::Try(Loader::logTag() + "offer", [&] {
        if (offer->IsValid()) {
            reply = offer->TryShow(current, target);
        } else {
            LogOffer("Check Scene Offers removed invalid: ", *offer);
            // The caller's copy of the list still holds the offer, so the reference stays valid
            // after this.
            std::erase(*offers_list, offer);
        }
    });
    if (reply == OfferReply::ShownNoAds) {
        LogOffer("Scene Offer redirect to " + Loader::GetTargetSceneName() + ": ", *offer);
    } else if (reply == OfferReply::ShowWithAds) {
        LogOffer("Scene Offer Shown with Ads: ", *offer);
    }
    return reply;
}

}  // namespace

OfferList& SceneLoaderBase::Offers() {
    if (!offers_list) InitializeSceneOffers();
    return *offers_list;
}

void SceneLoaderBase::InitializeSceneOffers() {
    // Set before the loop, because Insert needs the list and a factory that calls AddOffer would
    // otherwise start the initialization again.
    offers_list.emplace();
    for (const auto create : InitializeSceneOfferAttribute::Marked()) {
        // Each factory has its own guard, so one that throws does not cost the others their place.
        Utils::Try(logTag() + "create offer", [&] {
            if (auto offer = create(); !offer->IsEmpty()) Insert(std::move(offer));
        });
    }
    LogMessage(fmt::format("Initialize Scene Offers count: {}", offers_list->size()));
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
    // Offers() also creates the list, which Insert takes for granted. Null, empty and already
    // listed offers are ignored.
    if (!offer || offer->IsEmpty() || std::ranges::count(Offers(), offer) > 0) return;
    Insert(offer);
    LogOffer("Add Scene Offer: ", *offer);
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
    RemoveOffersIf([&](const ISceneOffer& registered) { return &registered == offer; });
}

void SceneLoaderBase::RemoveOffersIf(const std::function<bool(const ISceneOffer&)>& matches) {
    if (!offers_list) return;
    // Goes through a copy, since erasing would upset a loop over the list itself. The copy also
    // keeps a removed offer alive until the loop ends.
    for (const auto& offer : OfferList(offers_list->rbegin(), offers_list->rend())) {
        if (!matches(*offer)) continue;
        LogOffer("Remove Scene Offer: ", *offer);
        std::erase(*offers_list, offer);
    }
}

// The names are copies because an offer changes the transition's own.
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
    // Offers may be added or removed while they are being asked. One added now has to wait for the
    // next check.
    const OfferList highest_first(Offers().rbegin(), Offers().rend());
    LogMessage(highest_first.empty() ? "Check Scene Offers skipped, offers not found"
                                     : fmt::format("Check Scene Offers found: {}", highest_first.size()));
    OfferReply reply = OfferReply::Skipped;
    for (const auto& offer : highest_first) {
        // Passes over an offer that an earlier one in this round has removed.
        if (IsRegistered(offer)) reply = Ask(offer, current_scene, target_scene);
        if (reply != OfferReply::Skipped) break;
    }
    // If an offer redirects the way from "Menu" to "Game", "Game" is kept here. Other replies
    // clear it.
    suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
    TrySetPreviousSceneName(current_scene);
    if (reply == OfferReply::Skipped) LogMessage("All Offers are checked and skipped");
    return reply;
}

// Refuses a scene that belongs to an offer, so after "Menu" and an offer's own scene the previous
// scene is still "Menu". An empty name skips the check, because offers without a scene return an
// empty name too and would match it.
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    if (offers_list && !scene.empty() && std::ranges::count(*offers_list, scene, &ISceneOffer::OfferScene)) {
        return false;
    }
    previous_scene = scene;
    return true;
}

std::string SceneLoaderBase::GetSuspendedSceneName() {
    return suspended_scene;
}

std::string SceneLoaderBase::GetPreviousSceneName() {
    return previous_scene;
}

}  // namespace Jov::SceneManagement
