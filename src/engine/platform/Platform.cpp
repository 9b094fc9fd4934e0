/*
 * Covers the data folder, free space, version, clipboard, links and error windows, asking the
 * system or SDL and falling back where there is no desktop. The data folder is either the chosen
 * one or a default worked out from the environment on each request, and FreeStorage builds on it.
 * Clipboard and links depend on SDL's running video driver, while the error window depends on the
 * environment alone.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/Version.h"

#include <SDL.h>
#include <sstream>
#include <unistd.h>

namespace engine::Platform
{
namespace
{

namespace fs = std::filesystem;

std::mutex dataFolderMutex;
fs::path chosenDataFolder;
std::function<bool(const std::string&)> urlOpener;
// Stands in for the system's clipboard while there is no window.
std::string ownClipboard;

fs::path DefaultDataFolder()
{
    // A relative XDG_DATA_HOME is ignored, as the XDG convention asks; otherwise the folder would
    // move with the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return fs::path(dataHome) / "glimmets";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/glimmets";
}

bool HasDesktop()
{
    // The order matters: without video SDL has no current driver and returns null, from which a
    // string_view must not be made.
    return SDL_WasInit(SDL_INIT_VIDEO) && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

// SDL hands links to this program, and reports success whether or not it is installed.
bool HasLinkOpener()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
    {
        // With an error code, a PATH entry that is missing or unreadable counts as not found
        // instead of throwing.
        std::error_code error;
        const fs::path program = fs::path(folder) / "xdg-open";
        if (!folder.empty() && fs::is_regular_file(program, error) && access(program.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// A display on which a window of the desktop's own could show.
bool HasDisplay()
{
    // Reads the environment rather than SDL's state, so it can answer before SDL's video is
    // started, when a startup failure may need its window.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return false;
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

} // namespace

bool ShowErrorMessage(const std::string& title, const std::string& message)
{
    if (!HasDisplay())
        return false;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0)
        return true;
    Log::Warning(fmt::format("Cannot show the message \"{}\": {}", title, SDL_GetError()));
    return false;
}

fs::path DataFolder()
{
    const std::lock_guard lock(dataFolderMutex);
    return chosenDataFolder.empty() ? DefaultDataFolder() : chosenDataFolder;
}

void SetDataFolder(fs::path folder)
{
    const std::lock_guard lock(dataFolderMutex);
    // Made absolute now, so that a later change of working directory does not move it. An empty
    // path stays empty, since that is the mark for the default.
    chosenDataFolder = folder.empty() ? folder : fs::absolute(folder);
}

std::int64_t FreeStorage()
{
    // The folder may not have been made yet, so this climbs until a parent can be asked: with
    // `/home/a/.local` present but `share` missing, the answer comes from `.local`. The root has
    // no relative path, which ends the climb with 0.
    for (fs::path folder = fs::absolute(DataFolder());; folder = folder.parent_path())
    {
        std::error_code error;
        const fs::space_info space = fs::space(folder, error);
        if (!error)
            return static_cast<std::int64_t>(space.available);
        if (!folder.has_relative_path())
            return 0;
    }
}

fs::path ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string VersionName()
{
    return fmt::format("{}.{}.{}", Version::Major, Version::Minor, Version::Patch);
}

int VersionCode()
{
    // Two decimal digits each for minor and patch: 1.2.3 gives 10203. Both must stay below 100, or
    // 1.0.100 and 1.1.0 would both give 10100.
    return Version::Major * 10000 + Version::Minor * 100 + Version::Patch;
}

std::string ClipboardText()
{
    if (!HasDesktop())
        return ownClipboard;
    // SDL allocates the text, so it has to go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text)
{
    ownClipboard = text;
    if (HasDesktop())
        SDL_SetClipboardText(text.c_str());
}

bool OpenUrl(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
    {
        Log::Warning(fmt::format("Not opening '{}': it is neither a web nor a mail link", url));
        return false;
    }
    if (urlOpener)
        return urlOpener(url);
    if (!HasDesktop() || !HasLinkOpener())
    {
        Log::Info(fmt::format("Not opening '{}': there is no desktop that opens links", url));
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        Log::Warning(fmt::format("Cannot open '{}': {}", url, SDL_GetError()));
        return false;
    }
    return true;
}

void SetUrlOpener(std::function<bool(const std::string&)> opener)
{
    urlOpener = std::move(opener);
}

} // namespace engine::Platform
