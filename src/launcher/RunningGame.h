// One run of the game: its content, its data folder, its server and its first scene. Whoever holds it steps the frames.
// When it ends the game is told to quit and the engine is left clean, so that another run can follow. Saved progress
// that cannot be read is left as it is and reported to the game, which shows where it lies and can start afresh.
#pragma once

#include "launcher/Options.h"

#include <memory>

namespace server
{
class FolderLock;
class LocalServer;
} // namespace server

namespace launcher
{

class RunningGame
{
public:
    // Throws when the content or the first scene is missing, or another game is using the data folder.
    explicit RunningGame(const Options& options);
    ~RunningGame();

    // Null when the game plays on a server elsewhere, or when the store of its own is damaged.
    server::LocalServer* GetLocalServer() const { return localServer.get(); }
    // Takes the server of its own away, as an outage would: its connections break and new ones are refused. Started
    // again, it serves the same store at the same address. For tests.
    void StopLocalServer();
    void StartLocalServerAgain(const Options& options);

private:
    static std::filesystem::path StoreFolder();
    static void SetAside(const std::filesystem::path& folder);

    void StartLocalServer(const Options& options, uint16_t port = 0);
    // Once the store holds the device's account with its secret, a later store that lacks it counts as damaged.
    void NoteAccountInStore() const;
    void SetServer(const Options& options) const;
    // Sets aside what cannot be read, and makes a new store and account in its place.
    void StartAfresh(const Options& options);

    // Claims the data folder before any of its files is read, and lets it go last.
    std::unique_ptr<server::FolderLock> folderLock;
    std::unique_ptr<server::LocalServer> localServer;
    // Where the stopped server listened.
    uint16_t stoppedPort = 0;
};

} // namespace launcher
