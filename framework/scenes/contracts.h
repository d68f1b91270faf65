#pragma once

#include <set>

#include "framework/framework.h"

// What others hand to the scene loader. It shares their ownership while they are on its lists.
namespace Jov {

using SceneSet = std::set<std::string>;

// ShownNoAds: the offer redirected the transition to its own scene. ShowWithAds: the transition waits
// until no fullscreen advertisement is visible.
NAMED_ENUM(OfferReply, Skipped = 0, ShownNoAds = 1, ShowWithAds = 2);

// Asked while a transition holds the screen dark, from the highest priority down.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    // An empty offer is never registered; an invalid one is dropped at the next check.
    virtual bool IsEmpty() = 0;
    virtual bool IsValid() = 0;
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual SceneSet ScenesList() const = 0;
    virtual std::string OfferScene() const = 0;  // empty: it has no scene of its own
};

// Something that must be ready before the next scene is shown.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual const std::string& identifier() const = 0;
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    virtual std::string GetProgressBytesString() const = 0;  // empty when the size is unknown
    // The loading steps, if it has any. They must not outlive the loadable.
    virtual std::optional<Routine> GetEnumerator() = 0;
    // Marks it done.
    virtual void Dispose() = 0;
};

namespace SceneManagement {

// Marks offers that the loader makes by itself when it first needs its registry. Mark from a Register
// function.
class InitializeSceneOfferAttribute {
public:
    using Factory = std::shared_ptr<ISceneOffer> (*)();

    template <std::derived_from<ISceneOffer> Offer>
    static void Mark() {
        Marked().push_back([]() -> std::shared_ptr<ISceneOffer> { return std::make_shared<Offer>(); });
    }
    static std::vector<Factory>& Marked() {
        static std::vector<Factory> factories;
        return factories;
    }
};

}  // namespace SceneManagement
}  // namespace Jov
