#pragma once

#include <optional>
#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/core/event.h"

// Asks for a rating in the store, a few times at most in the life of an installation. It wakes up at
// its first use and lasts for the run.
namespace RateMePlugin::RateMeModule {

// Only on phones and in the editor; elsewhere every request is refused.
bool IsSupported();

// `forse` passes over the show rules. With `load_scene` the module only notes the request: the dialog
// is then the content of a scene that the caller loads. False if the request was refused.
bool ShowDialogue(bool show, bool forse, bool load_scene);
bool IsVisible();
// False for good after one positive answer, two negative ones or three closes.
bool IsValidEvaluation();
// The game time that must pass between one dialog's end and the next unforced one.
void SetIntervalNotScene(float delay);
void SetInterval(float delay);  // obsolete name of the above

// Raised with the answer: true if it was positive.
engine::Event<bool>& OnCloseDialogue();

// Opens the store page.
void RateApplication();
// The answer that the open dialog would give now.
void SetPositive(bool positive);

// The dialog's voice line and text, in the current language or the nearest that there is.
void PlaySound(bool play);
std::optional<std::string> GetLocalisedText();
const engine::SoundClip* GetLocalisedAudio();

}  // namespace RateMePlugin::RateMeModule
