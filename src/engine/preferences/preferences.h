// Small values that outlast a run: volumes, the chosen language, what the player has already been shown.
// A key holds an integer, a float or a text; read as another type it gives the fallback.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/event.h"

namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Hands any changes to a thread that replaces the file in one step, so that no frame waits for the disk; saves that
// come faster than the disk takes them make few writes, of the latest values. A failure is reported and raised on the
// main thread, at the start of a frame, as a write aside refused (base/written.h): the changes stay in memory for the
// next save.
void Save();
// Saves and waits until the file holds what is in memory: true when it does. The game does this when it pauses or
// quits; the file is also written whole when the run ends.
bool SaveAndWait();

// Reads the file and makes it the one to save to, once the saves handed over are written. A damaged file is set
// aside as NAME.damaged and the preferences start empty. Until this is called they live in memory only.
void Open(const std::filesystem::path& file);

// A text of a file that is not open, read without changing anything there, for the moments before the preferences
// can be opened: the fallback when the file is missing or damaged or holds no such text.
std::string PeekString(const std::filesystem::path& file, std::string_view key, std::string_view fallback = {});

}  // namespace engine::Preferences
