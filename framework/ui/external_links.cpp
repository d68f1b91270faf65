/*
 * Puts each link into the ordered views by way of a small wrapper that forwards visibility changes
 * to `Show`. Adding and deleting each build a wrapper of their own, so the two are matched by the
 * link they point at.
 */
#include "framework/ui/external_links.h"

#include "framework/core/ordered_views.h"

namespace Jov {
namespace {

constexpr int kStaticLinkOrder = -1000;

class ExternalLinkOrderedView final : public IOrderedView {
public:
    explicit ExternalLinkOrderedView(IExternalLinkView& link) : view(&link) {}

    void OnVisibilityChanged(bool visible) override { view->Show(visible); }
    // Compares link addresses, not wrappers; the cast yields null for another kind of view, which
    // is then unequal.
    bool Equals(const IOrderedView& other) const override {
        const auto* wrapper = dynamic_cast<const ExternalLinkOrderedView*>(&other);
        return wrapper && wrapper->view == view;
    }

private:
    // Not owned: the link must outlive the wrapper.
    IExternalLinkView* view;
};

}  // namespace

void ExternalLinksManager::AddLink(IExternalLinkView* externalLink) {
    if (!externalLink) return Log::Error("ExternalLink Views: You trying add is NULL");
    OrderedViewsManager::AddView(std::make_shared<ExternalLinkOrderedView>(*externalLink),
                                 externalLink->IsStatic() ? kStaticLinkOrder : OrderedViewsManager::kOnTop);
}

void ExternalLinksManager::DeleteLink(IExternalLinkView* externalLink) {
    if (!externalLink) return Log::Error("ExternalLink Views: You trying delete is NULL");
    const ExternalLinkOrderedView wrapper(*externalLink);
    OrderedViewsManager::RemoveView(&wrapper);
}

}  // namespace Jov
