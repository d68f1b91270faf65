/*
 * Plays the click sound named in the settings and vibrates for 20 milliseconds; being static, Play
 * also serves callers without a component.
 */
#include "framework/audio/button_click_sound.h"

#include "framework/audio/audio_controller.h"
#include "framework/core/settings.h"
#include "framework/native/vibration.h"

namespace Jov {

void ButtonClickSound::Play() {
    constexpr int kVibrationMilliseconds = 20;
    AudioController::Play({JovSettings::settings().click_btn_sound}).IgnorePause(true).Start();
    Vibration::Vibrate(kVibrationMilliseconds);
}

}  // namespace Jov
