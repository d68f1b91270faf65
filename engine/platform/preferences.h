#pragma once

#include <filesystem>
#include <string>

// What the game remembers between runs: integers, floats and texts by key. Main thread only.
// A key holds one value; asking for it as another type gives the fallback.
namespace engine::Preferences {

// The game's folder in the user's data folder; empty if the user has none.
std::filesystem::path DefaultFolder();
// Replaces the values by those saved in `folder` and saves there from now on. Until then they live
// in memory only. A damaged file is set aside with one warning and reads as empty.
void Open(const std::filesystem::path& folder);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
// A stored number of things, however the save was damaged: never below zero, and with room to be
// added to. Absent, it is zero.
int GetCount(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = {});
bool Has(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);
void Remove(const std::string& key);
void Clear();

// Durable when it returns; also done on going to the background and on quitting. A failure keeps the
// old file whole and is a warning, once: the game plays on and the next save tries again.
void Save();

}  // namespace engine::Preferences
