/*
 * Enters the six panel components in the Registry, each under a string equal to its class name.
 */
#include "game/core/panels/register.h"

#include "game/core/panels/control_panel.h"
#include "game/core/panels/game_panel.h"
#include "game/core/panels/sliding_panels.h"
#include "game/core/panels/snap_scroll_rect.h"

namespace game {

// A new panel component needs a line here and the include of its header above.
void RegisterPanels() {
    Registry::AddComponent<ControlPanel>("ControlPanel");
    Registry::AddComponent<GamePanel>("GamePanel");
    Registry::AddComponent<Panel>("Panel");
    Registry::AddComponent<PanelController>("PanelController");
    Registry::AddComponent<PanelItem>("PanelItem");
    Registry::AddComponent<SnapScrollRect>("SnapScrollRect");
}

}  // namespace game
