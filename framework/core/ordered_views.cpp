/*
 * Keeps a list of views sorted by order and shows those that share the highest one, hiding the
 * rest. Adding a view or removing the top one leads to Refresh or a single notice, which calls
 * OnVisibilityChanged. A fullscreen ad hides all views through SetVisibility until it closes.
 * Views may change the list from inside their notices, so the code works on copies and looks the
 * top up anew.
 */
#include "framework/core/ordered_views.h"

#include "framework/core/ads_interop.h"

namespace Jov {
namespace OrderedViewsManager {
namespace {

using Node = std::shared_ptr<const ViewNode>;
enum class Reach { TopTwoOrders, Everyone };

void HideBehindAd(bool ad_visible) {
    SetVisibility(!ad_visible);
}

struct State {
    // The state is created at the first use of the list, and that is when the manager begins to
    // follow ads.
    State() { ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() += &HideBehindAd; }

    std::vector<Node> nodes;  // from the top down; of equals, the later comes first
    bool global_visible = true;
};

State& Views() {
    static State state;
    return state;
}

void Refresh(Reach reach);

// The argument must not refer to an element of the list itself, since erasing moves the elements.
// Only losing the top can change who is shown, so other removals tell nobody.
void Delete(const Node& node) {
    const bool was_top = node.get() == last();
    std::erase(Views().nodes, node);
    if (was_top) Refresh(Reach::TopTwoOrders);
}

// A view that throws or no longer exists is dropped. False if it threw.
bool TryVisibilityChange(const Node& node, bool visible) {
    IOrderedView* view = node->value.Get();
    const bool told = !view || Utils::Try("Ordered View", [&] { view->OnVisibilityChanged(visible); });
    if (!view || !told) Delete(node);
    return told;
}

// Views add and remove views while they are told, so each answer comes from the list as it is then.
void Refresh(Reach reach) {
    State& views = Views();
    int orders_seen = 0;
    std::optional<int> previous_order;
    for (const Node& node : std::vector(views.nodes)) {
        if (std::exchange(previous_order, node->order) != node->order) ++orders_seen;
        // With orders 5, 5, 3, 1 both fives are shown and 3 is hidden; 1 starts a third order and
        // is left alone, being hidden already. While everything is hidden there is no such limit.
        if (reach == Reach::TopTwoOrders && views.global_visible && orders_seen > 2) return;
        // An earlier view's answer may have removed this one. Passing the check also means the
        // list is not empty, so last() can be read below.
        if (std::ranges::count(views.nodes, node) == 0) continue;
        if (!TryVisibilityChange(node, views.global_visible && node->order == last()->order)) return;
    }
}

Node Find(const IOrderedView& view) {
    for (const Node& node : Views().nodes) {
        if (node->value.Get() && node->value.Get()->Equals(view)) return node;
    }
    return nullptr;
}

int EffectiveOrder(int order) {
    if (order == kOrderOne) return 1;
    if (order != kOnTop) return order;
    if (!last()) return 1;
    // Over a top of 7 the new order is 8. At the largest int it stays there, since adding one
    // would overflow; the view then shares the top order.
    return last()->order == std::numeric_limits<int>::max() ? last()->order : last()->order + 1;
}

void Insert(const Node& node) {
    auto& nodes = Views().nodes;
    // Goes before the first node whose order is not higher: a new 3 put into 5, 3, 1 gives 5, new
    // 3, 3, 1.
    nodes.insert(std::ranges::find_if(nodes, [&](const Node& other) { return other->order <= node->order; }),
                 node);
    if (node.get() == last()) return Refresh(Reach::TopTwoOrders);

    const IOrderedView* top = last()->value.Get();
    Log::Info(
        fmt::format("Ordered Views: You added new View with low order and call hide. Your order: {} < top "
                    "order: {} of {}",
                    node->order, last()->order, top ? Log::TypeName(typeid(*top)) : ""));
    TryVisibilityChange(node, false);
}

}  // namespace

void AddView(InterfaceRef<IOrderedView> view, int order) {
    if (!view.Get()) return Log::Error("Ordered Views: You trying add is NULL");
    // Deleting can refresh other views, and their answers may add this one again, so the search
    // repeats until it finds nothing. A view already at the wanted order stays where it is and is
    // not told again.
    while (const Node known = Find(*view.Get())) {
        const bool stays_on_top = order == kOnTop && known->order == last()->order;
        if (stays_on_top || known->order == EffectiveOrder(order)) return;
        Delete(known);
    }
    Insert(std::make_shared<ViewNode>(ViewNode{EffectiveOrder(order), std::move(view)}));
}

void RemoveView(const IOrderedView* view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
    if (const Node node = Find(*view)) Delete(node);
}

void SetVisibility(bool visible) {
    if (std::exchange(Views().global_visible, visible) != visible) Refresh(Reach::Everyone);
}

// The names run from the bottom up, against the list: first() is its back and last() its front.
// The pointer holds only while that node is kept.
const ViewNode* first() {
    return Views().nodes.empty() ? nullptr : Views().nodes.back().get();
}

const ViewNode* last() {
    return Views().nodes.empty() ? nullptr : Views().nodes.front().get();
}

}  // namespace OrderedViewsManager

void OrderedSceneObject::Describe(Schema& schema) {
    schema.Optional("order", order);
    schema.Optional("OnShown", OnShown);
    schema.Optional("OnHide", OnHide);
}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    // SetActive sets off OnEnable or OnDisable, which would add or remove the view as if the scene
    // had asked. The flag is cleared before the events, so activations made by their listeners
    // count again.
    ignoreNext = true;
    Owner().SetActive(visible);
    ignoreNext = false;
    (visible ? OnShown : OnHide)();
}

void OrderedSceneObject::OnEnable() {
    if (!ignoreNext) OrderedViewsManager::AddView(this);
}

void OrderedSceneObject::OnDisable() {
    if (!ignoreNext) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnDestroy() {
    // An object hidden by the manager is still listed, because its OnDisable was ignored, so it
    // has to leave here. If it has left already, nothing happens.
    OrderedViewsManager::RemoveView(this);
}

}  // namespace Jov
