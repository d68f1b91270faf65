#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Value;

// A sound file. Clips last for the whole run, so a plain pointer to one is safe to keep and compare.
// The path "Sounds/NonLanguage/cash", or "NonLanguage/cash", is the asset "sounds/NonLanguage/cash.ogg".
class SoundClip {
public:
    static const SoundClip* Find(const std::string& path);  // none when there is no such file
    // Every clip in and below a folder, sorted by path. Opens no file.
    static std::vector<const SoundClip*> FindAll(const std::string& folder);
    // Silence of a given length, for tests.
    static const SoundClip* MakeSilent(std::string name, float seconds);

    const std::string& Name() const { return name_; }  // without folder and ending
    // In seconds, read from the file's headers at the first call. Damaged headers log an error and make
    // it 0 long; a file that cannot be decoded keeps its length and is logged when the device plays it,
    // and so is one cut short within its audio, with the length of what it holds.
    float Length() const;
    const std::filesystem::path& File() const { return file_; }

private:
    SoundClip() = default;

    std::string name_;
    std::filesystem::path file_;
    mutable std::optional<float> length_;
};

// A clip's path; `~` is none.
void Decode(const Value& value, const SoundClip*& out);

}  // namespace engine
