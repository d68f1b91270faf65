/*
 * Two click handlers that drive `PauseManager`: one asks for a fixed state, the same at each
 * click, and the other flips the present one. Neither remembers the pause itself.
 */
#pragma once

#include "framework/core/pause_manager.h"
#include "framework/ui/click_handlers.h"

namespace Jov {

class PauseButton final : public ButtonClickHandler {
public:
    void OnButtonClick() override { PauseManager::SetPause(pause); }
    void Describe(Schema& schema) override {
        ButtonClickHandler::Describe(schema);
        schema.Optional("pause", pause);
    }

    bool pause = false;  // the state that a click sets
};

class PauseToggleButton final : public ButtonClickHandler {
public:
    void OnButtonClick() override { PauseManager::TogglePause(); }
};

}  // namespace Jov
