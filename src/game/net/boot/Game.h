// The root objects of one run of the game: how they are made, initialised and torn down.
#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

namespace glimmets
{

class ActorManager;
class PachinkoData;
class PurchaseManager;
class User;

class Game
{
public:
    static constexpr const char* BootScene = "GameStart";
    static constexpr const char* EmptyScene = "Empty";

    // Null until they are made, and after a restart.
    static User* user();
    static ActorManager* actorManager();
    static PurchaseManager* purchaseManager();
    static std::shared_ptr<PachinkoData>& pachinkoData();

    /// Makes the player and the actor manager, once in a run. It needs the login and the start-up data.
    static void Create();
    /// Brings up the game's managers, in order, over many frames.
    static Routine Init();
    /// One step of `Init`. Any earlier store is dropped first.
    static void CreateStore();
    static Routine LocalizationInitialization();
    /// Releases the actors and the player, after which `Create` can make them anew.
    static void Shutdown();
    /// Ends the run and boots again.
    static void Restart();

    static void LoadScene(const std::string& sceneName);
    /// By the server's clock, in UTC.
    static DateTime GetNow();
    /// Gives the back key to the top alert, or else to the open side menu, and answers whether one of them took it.
    static bool OnSystemBackPressed();

private:
    static void FinishRestart();
};

} // namespace glimmets
