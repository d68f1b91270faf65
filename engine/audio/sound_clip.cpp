/*
 * Turns clip paths into SoundClip objects that are kept once made, so two spellings of one asset
 * give the same pointer. Find looks in its map before it asks Assets, and FindAll and Decode both
 * go through Find. Finding a clip does not decode it: Length opens the stream when it is first
 * asked.
 */
#include "engine/audio/sound_clip.h"

#include <deque>
#include <map>

#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

constexpr std::string_view kResourceFolder = "Sounds/";
constexpr const char* kEnding = ".ogg";

std::string AssetOf(const std::string& path) {
    return "sounds/" + path.substr(path.starts_with(kResourceFolder) ? kResourceFolder.size() : 0);
}

}  // namespace

const SoundClip* SoundClip::Find(const std::string& path) {
    static std::map<std::string, SoundClip> clips;
    const std::string asset = AssetOf(path) + kEnding;
    if (const auto known = clips.find(asset); known != clips.end()) return &known->second;
    const auto file = Assets::Find(asset);
    // A miss is not stored, so the next call for this path asks Assets again.
    if (!file) return nullptr;
    SoundClip clip;
    clip.name_ = file->stem();
    clip.file_ = *file;
    return &clips.emplace(asset, clip).first->second;
}

std::vector<const SoundClip*> SoundClip::FindAll(const std::string& folder) {
    // The slash goes on before AssetOf sees the folder: "Sounds" becomes "Sounds/" and lists
    // "sounds/", not "sounds/Sounds".
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    std::vector<const SoundClip*> clips;
    for (const std::string& name : Assets::List(AssetOf(prefix), kEnding))
        clips.push_back(Find(prefix + name));
    return clips;
}

const SoundClip* SoundClip::MakeSilent(std::string name, float seconds) {
    // A deque leaves its elements in place as it grows at the end, so pointers handed out earlier
    // stay valid.
    static std::deque<SoundClip> clips;
    SoundClip clip;
    clip.name_ = std::move(name);
    clip.length_ = seconds;
    return &clips.emplace_back(clip);
}

float SoundClip::Length() const {
    // A failed read is stored as well, so its error is logged once per clip.
    if (!length_) {
        const OggStream stream(file_);
        length_ = static_cast<float>(stream.Length());
        if (!stream.IsOpen()) Log::Error(file_.string() + ": damaged, or not an Ogg Vorbis file");
    }
    return *length_;
}

void Decode(const Value& value, const SoundClip*& out) {
    out = value.IsNull() ? nullptr : SoundClip::Find(value.Text());
    if (!out && !value.IsNull()) value.Fail("unknown sound clip " + Log::Quoted(value.Text()));
}

}  // namespace engine
