/*
 * Holds the project settings, read from a YAML asset on first access and then kept in memory.
 * JovSettings::settings loads them if need be and then puts in a first scene that was requested in
 * place of the file's. Describe binds names to fields, and wraps some fields in small types whose
 * Decode overloads add checks. Loading also sets the switch that AwakeStatic::Done tests.
 */
#include "framework/core/settings.h"

#include <charconv>

#include "engine/scene/assets.h"
#include "engine/scene/stage.h"

namespace Jov {
namespace {

constexpr const char* kSettingsAsset = "settings/ProjectSettings.yaml";

std::optional<JovSettingsData> loaded;
std::optional<std::string> replaced_first_scene;

// Too large for the engine's whole numbers.
struct AssetsVersion {
    // A reference to the settings field, so decoding fills that field directly.
    std::uint32_t& number;
};

void Decode(const Value& value, AssetsVersion& out) {
    const std::string& text = value.Text();
    // For an unsigned target from_chars accepts no sign or leading blank, and 4294967296 is
    // reported as out of range. The text must be used up to its closing zero, so "12a" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out.number);
    if (error != std::errc{} || *end != '\0') value.Fail("expected a number from 0 to 4294967295");
}

// The first scene must be one of the game's, and not the zero scene: either would leave the game
// in the zero scene.
struct SceneName {
    std::string& name;
};

void Decode(const Value& value, SceneName& out) {
    constexpr std::string_view kZeroScene = "InitScene";
    const std::string& name = value.Text();
    if (!Stage::Exists(name)) value.Fail(fmt::format("{} names no scene", Log::Quoted(name)));
    if (name == kZeroScene)
        value.Fail(fmt::format("{} is the scene that loads the first one", Log::Quoted(name)));
    out.name = name;
}

// A value that the file names but does not give: a file cut short there says so, rather than pass
// unseen or leave the game silent, and the default stays. A list may also need `least` entries.
template <class T>
struct Given {
    T& field;
    std::size_t least = 0;
};
template <class T>
Given(T&, std::size_t = 0) -> Given<T>;  // clang 14 deduces no aggregate's arguments by itself

template <class T>
void Decode(const Value& value, Given<T>& out) {
    if (value.IsNull()) value.Fail("no value: the file may be cut short");
    // Read into a local first, so that a list with too few entries leaves the default in place.
    auto read = value.As<T>();
    // Types without a size skip this test, and with `least` at 0 it cannot fail.
    if constexpr (requires { read.size(); })
        if (read.size() < out.least) value.Fail(fmt::format("expected at least {} entries", out.least));
    out.field = std::move(read);
}

void Load() {
    // The defaults are in place before the read, so a missing asset or entry leaves them standing.
    // A call to settings() during the read also finds them and does not load again.
    loaded.emplace();
    if (Assets::Find(kSettingsAsset))
        ReportFaults([] { Schema::Read(Value::Load(kSettingsAsset), *loaded); });
    // Done looks at this copy and not at the settings, so it is set after the read, with or
    // without an asset.
    AwakeStatic::enabled = loaded->static_awake_initialization;
}

}  // namespace

void JovSettingsData::Describe(Schema& schema) {
    schema.Optional("android_policy_url", android_policy_url);
    schema.Optional("ios_policy_url", ios_policy_url);
    schema.Optional("android_terms_url", android_terms_url);
    schema.Optional("ios_terms_url", ios_terms_url);
    schema.Optional("click_btn_sound", click_btn_sound);
    schema.Optional("audio_controller_debug", audio_controller_debug);
    schema.Optional("audio_standard_lang", audio_standard_lang);
    // The list needs at least as many entries as StreamGroup has values.
    Given groups{audio_groups, EnumValues<StreamGroup>().size()};
    schema.Optional("audio_groups", groups);
    schema.Optional("scene_loader_debug", scene_loader_debug);
    schema.Optional("transition_duration", transition_duration, kSeconds);
    SceneName first_scene{first_scene_name};
    schema.Optional("first_scene_name", first_scene);
    schema.Optional("video_player_scene_name", video_player_scene_name);
    schema.Optional("transition_method", transition_method);
    Given languages{available_languages};
    schema.Optional("available_languages", languages);
    Given local_languages{localized_local_storage};
    schema.Optional("localized_local_storage", local_languages);
    schema.Optional("locale_text_format", locale_text_format);
    Given text_path{localized_text_path};
    schema.Optional("localized_text_path", text_path);
    schema.Optional("asset_bundle_storage_enabled", asset_bundle_storage_enabled);
    schema.Optional("global_bundle_storage_path", global_bundle_storage_path);
    AssetsVersion version{custom_global_assets_version};
    schema.Optional("custom_global_assets_version", version);
    Given bundle_paths{asssetbundle_pathes};
    schema.Optional("asssetbundle_pathes", bundle_paths);
    schema.Optional("experimental_logic", experimental_logic);
    schema.Optional("portrait_orientation_only", portrait_orientation_only);
    schema.Optional("static_awake_initialization", static_awake_initialization);
    schema.Optional("encryption_key", encryption_key);
    schema.Optional("resized_capture_hotkey", resized_capture_hotkey);
    schema.Optional("locking_capture_aspects", locking_capture_aspects);
    schema.Optional("passValue", passValue);
}

// The value 4294967295 counts as version 1, 0 takes the number from the application's own version,
// and any other value is used as it is.
std::uint32_t JovSettingsData::global_assets_version() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    if (custom_global_assets_version == 0) return NumericVersion(Device::Facts().version);
    return custom_global_assets_version;
}

std::string JovSettingsData::global_assets_version_folder() const {
    // Tested on the raw setting, since global_assets_version turns this value into 1. The empty
    // text makes PathInfo::Path leave out the version folder.
    if (custom_global_assets_version == PathInfo::without_version_folder) return {};
    return std::to_string(global_assets_version());
}

// Strings the digits together: "1.2.3" becomes 123, and "1.10" and "11.0" both become 110. Text
// without digits, or a number above 4294967295, gives 1.
std::uint32_t NumericVersion(std::string_view version) {
    std::string digits(version);
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    std::uint32_t number = 1;  // a failed conversion leaves it alone
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

JovSettingsData& JovSettings::settings() {
    if (!loaded) Load();
    // Done after Load, or the file's value would win. The exchange uses the request up, so a later
    // change to the field through the returned reference is not overwritten.
    if (replaced_first_scene) loaded->first_scene_name = *std::exchange(replaced_first_scene, std::nullopt);
    return *loaded;
}

// Only notes the name, so it can be called before the settings are loaded; the next call to
// settings() applies it. The scene checks made for the file's value do not run here.
void JovSettings::ReplaceFirstScene(std::string scene) {
    replaced_first_scene = std::move(scene);
}

bool JovSettings::AllowedAssetBundles() {
    // In the editor both switches must be on; elsewhere the first alone decides.
    return settings().asset_bundle_storage_enabled &&
           (!Device::Facts().is_editor || EditorJovSettings::settings().allow_asset_bundles_in_editor);
}

void AwakeStatic::Done() {
    // The exception ends the calling hook on the spot, so a hook has to call this before it does
    // any work.
    if (!enabled) throw SkipAwakeStatic();
}

EditorJovSettingsData& EditorJovSettings::settings() {
    // Starts from the type's defaults on first use; changes made through the reference last until
    // the program ends.
    static EditorJovSettingsData settings;
    return settings;
}

}  // namespace Jov
