#pragma once

#include "framework/core/stream_group.h"
#include "framework/ui/click_handlers.h"

namespace Jov::Audio {

// A settings switch. On means that its sound, or the vibration, is off. Only the master sound and the
// vibration are remembered between runs.
class AudioToggle final : public ToggleButton {
public:
    NESTED_ENUM(Toggles, MusicDeprecated = 0, Sounds = 1, Vibro = 2, FX = 3, Music = 4, Voice = 5);

    void OnValueChanged(bool val) override;
    void Describe(Schema& schema) override;

    Toggles ToggleType = Toggles::MusicDeprecated;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsOffered() const;
    bool IsSilenced() const;
    std::optional<StreamGroup> Group() const;

    bool active = false;  // false while it shows the current value, which is no change by the user
};

// The music switch of the settings dialog: unlike an AudioToggle's, its state outlasts the run.
class SavedMusicToggle final : public ToggleButton {
public:
    void OnValueChanged(bool val) override;

private:
    void OnEnable() override;
};

}  // namespace Jov::Audio
