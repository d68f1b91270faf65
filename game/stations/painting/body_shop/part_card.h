#pragma once

#include "engine/input/gestures.h"
#include "game/game.h"

namespace game {

// The card of one spare panel on the body shop's tray.
class DetailsControllerInPanel final : public Component, public PressListener {
public:
    const std::string& DetailID() const { return m_DetailID; }
    bool IsUsed() const { return Owner().Parent() == m_PanelTransform.Get(); }

    void OnPress() override;
    void Describe(Schema& schema) override;

private:
    std::string m_DetailID;
    // Where a used card is put: off the screen, since it can still be touched.
    Vec2 startPosition{0, 30};
    Handle<Object> m_PanelTransform;
};

}  // namespace game
