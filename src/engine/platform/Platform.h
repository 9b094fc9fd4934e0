// What the program can ask of the machine it runs on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine::Platform
{

// Where everything that outlasts a run is kept: $XDG_DATA_HOME/glimmets unless set. It may not exist yet.
std::filesystem::path DataFolder();
// An empty path restores the default.
void SetDataFolder(std::filesystem::path folder);
// Bytes that can still be written where the data folder lies.
std::int64_t FreeStorage();

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

// The application's version as three numbers, and as one number that grows with every release.
std::string VersionName();
int VersionCode();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

// Hands a web or mail link to the desktop. Other kinds of link are refused with a warning.
void OpenUrl(const std::string& url);
// Takes the desktop's place, for runs that must not start a browser. An empty function restores it.
void SetUrlOpener(std::function<void(const std::string& url)> opener);

} // namespace engine::Platform
