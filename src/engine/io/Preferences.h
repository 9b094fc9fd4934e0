// Small settings that outlast a run, kept in one file of the data folder. A key holds one text, integer or float;
// asking for a kind that it cannot give yields the fallback. A damaged file counts as empty. Main thread only.
#pragma once

#include "engine/core/Delegate.h"

#include <string>
#include <string_view>

namespace engine::Preferences
{

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the changes now. They are also written by themselves, within a second and on quitting. A write that fails
// never stops play: the changes stay in memory for the next try, and the failure is logged once until a write
// succeeds again.
void Save();
// Fires when a write of the preferences fails for want of room on the disk, once until a write succeeds again.
Event<>& StorageFull();
// Forgets what is in memory, unsaved changes included; the next use reads the file again.
void Unload();

} // namespace engine::Preferences
