/*
 * Registers the sound components under fixed text names, which stay the same even if a class is
 * renamed.
 */
#include "framework/audio/register.h"

#include "framework/audio/audio_toggle.h"
#include "framework/audio/button_click_sound.h"

namespace Jov {

void RegisterSound() {
    Registry::AddComponent<Audio::AudioToggle>("AudioToggle");
    Registry::AddComponent<Audio::SavedMusicToggle>("SavedMusicToggle");
    Registry::AddComponent<ButtonClickSound>("ButtonClickSound");
}

}  // namespace Jov
