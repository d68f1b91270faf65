/*
 * Puts sound, vibration and language settings behind GameSettings. Calls for volume, muting and
 * vibration pass to the framework, which holds the live values, while a language choice is written
 * to the preferences here. UpdateSettings fills a copy of the stored values, and `actual` marks
 * that copy as loaded.
 */
#include "engine/platform/preferences.h"
#include "framework/audio/audio_controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/native/vibration.h"
#include "game/core/game_settings.h"

namespace game {
namespace {

constexpr const char* kLanguageKey = "CurrentLanguage";
constexpr bool kSaved = true;

Jov::Audio::AudioStreamContainer& Effects() {
    return Jov::AudioController::GetGroup(Jov::StreamGroup::FX);
}

Jov::Audio::AudioStreamContainer& Music() {
    return Jov::AudioController::GetGroup(Jov::StreamGroup::MUSIC);
}

}  // namespace

// Reads the preferences once; later calls return at once while `actual` holds. The setters for
// sound and vibration leave the copied fields alone, so live values come from the getters.
void GameSettings::UpdateSettings() {
    if (actual) return;
    Log::Info("GameSettings: UpdateSettings");
    // Switches are stored as integers, and a missing key counts as 1, so vibration and sound start
    // switched on.
    vibro_on = Preferences::GetInt("vibro_on", 1) != 0;
    sounds_on = Preferences::GetInt("sounds_on", 1) != 0;
    sounds_vol = Preferences::GetFloat("sounds_vol", 1);
    music_vol = Preferences::GetFloat("music_vol", 1);
    current_lang = Preferences::GetInt(kLanguageKey, -1);
    actual = true;
}

bool GameSettings::IsVibroEnabled() {
    return Jov::Vibration::IsEnabled();
}

void GameSettings::EnableVibro(bool value) {
    Jov::Vibration::SetEnabled(value, kSaved);
}

// Asks the effects group alone, although EnableSounds mutes all streams together.
bool GameSettings::IsSoundsEnabled() {
    return !Effects().IsMuted();
}

void GameSettings::EnableSounds(bool value) {
    Jov::AudioController::MuteAllStreams(!value, kSaved);
}

float GameSettings::GetSoundsVol() {
    return Effects().Volume();
}

void GameSettings::SetSoundsVol(float volume) {
    Effects().SetVolume(volume, kSaved);
}

float GameSettings::GetMusicVol() {
    return Music().Volume();
}

void GameSettings::SetMusicVol(float volume) {
    Music().SetVolume(volume, kSaved);
}

Languages::Language GameSettings::GetCurrentLang() {
    return Jov::LocalizationManager::GetLanguage();
}

void GameSettings::SetCurrentLang(int lang) {
    current_lang = lang;
    Preferences::SetInt(kLanguageKey, lang);
    // Saved right away, so the choice does not depend on a later SaveSettings call.
    SaveSettings();
}

void GameSettings::SaveSettings() {
    Preferences::Save();
}

Jov::Multicast<float>& GameSettings::OnSoundsVolumeChanged() {
    return Effects().OnGroupVolumeChanged;
}

Jov::Multicast<float>& GameSettings::OnMusicVolumeChanged() {
    return Music().OnGroupVolumeChanged;
}

Jov::Multicast<bool>& GameSettings::OnVibroEnabled() {
    return Jov::Vibration::OnVibroEnabled();
}

Event<bool>& GameSettings::OnSoundsEnabled() {
    static Event<bool> event;
    return event;
}

}  // namespace game
