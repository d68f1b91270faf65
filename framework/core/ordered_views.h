#pragma once

#include "framework/core/interface_ref.h"

namespace Jov {

// Something that competes for the top of the screen. It shows or hides itself when told.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
    // Asked of the registered view.
    virtual bool Equals(const IOrderedView& other) const { return this == &other; }
};

// Only the views of the highest order are visible, and none while a fullscreen advertisement is.
namespace OrderedViewsManager {

// As arguments these two are commands; every other value is the order itself.
inline constexpr int kOnTop = 0;
inline constexpr int kOrderOne = -1;

struct ViewNode {
    int order;
    InterfaceRef<IOrderedView> value;
};

// Registers the view or changes its order.
void AddView(InterfaceRef<IOrderedView> view, int order = kOnTop);
// The view itself is told nothing.
void RemoveView(const IOrderedView* view);
void SetVisibility(bool visible);

// The bottom and the top node, or none; valid until the list changes.
const ViewNode* first();
const ViewNode* last();

}  // namespace OrderedViewsManager

// Puts its object on top when it is switched on, and switches it off while something else is.
class OrderedSceneObject final : public Component, public IOrderedView {
public:
    void OnVisibilityChanged(bool visible) override;
    void Describe(Schema& schema) override;

    int order = 0;  // not used: it always registers on top
    Event<> OnShown;
    Event<> OnHide;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool ignoreNext = false;  // the switch under way is the manager's
};

}  // namespace Jov
