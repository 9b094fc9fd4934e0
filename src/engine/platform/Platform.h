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

// Tells the player of a failure in a window of the desktop's own, for when the game has none to show it in, and waits
// until they close it. False at once where there is no display: a run without one, or one with SDL's offscreen or
// dummy driver, has only its standard error.
bool ShowErrorMessage(const std::string& title, const std::string& message);

// Hands a web or mail link to the desktop's browser. False when it could not: there is no desktop, or none that
// opens links, or the link is of another kind (which is also warned about).
bool OpenUrl(const std::string& url);
// Takes the desktop's place, for runs that must not start a browser; it answers whether it took the link. An empty
// function restores the desktop.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);

} // namespace engine::Platform
